#pragma once

#include "core/entities/EventBus.h"
#include "salon/problems/IBadOnFace.h"

namespace salon {

class IMask;

class IFounderBadEntity : public virtual core::IGlobalSubscriber {
public:
    virtual void SetAgainstType(ProblemKind kind) = 0;
    // The list is watched, not copied, until the drag ends.
    virtual void SetFoundedEntities(const BadOnFaceList& against) = 0;
    virtual void OnDrag(Vec2 posCursor) = 0;
    // Only a tool that was dropped, not one whose press was taken away, strikes where it was let go.
    virtual void OnEndDrag(Vec2 posCursor, bool dropped) = 0;
};

// Finds the problem under the dragged tool's working point, and starts a fight when the tool arrives on one. What lies
// under the painted mask is out of reach.
class FounderBadEntity final : public IFounderBadEntity {
public:
    FounderBadEntity() { Subscribe(); }

    void SetAgainstType(ProblemKind kind) override { AgainstType = kind; }
    void SetFoundedEntities(const BadOnFaceList& against) override { _badOnFaceList = &against; }
    void OnDrag(Vec2 posCursor) override;
    void OnEndDrag(Vec2 posCursor, bool dropped) override;

private:
    Ref<IBadOnFace> ProblemAt(Vec2 point) const;
    bool IsBlockedByMask(Vec2 point);

    ProblemKind AgainstType;
    const BadOnFaceList* _badOnFaceList = nullptr;
    Ref<IBadOnFace> _lastAgainst;
    Ref<IMask> _mask;
};

}  // namespace salon
