#pragma once

#include "core/entities/EventBus.h"
#include "salon/problems/IBadOnFace.h"

namespace salon {

class ISomethingBadOnFaceList : public virtual core::IGlobalSubscriber {
public:
    virtual float CalculatePercent() const = 0;
    virtual void AddSomethingBad(IBadOnFace& problem) = 0;
    virtual void AddSomethingBadType(std::type_index type) = 0;
    virtual void RemoveSomethingBad(IBadOnFace& problem, bool isOnDestroy) = 0;
    // The tool in hand now works on problems of this kind.
    virtual void SetAgainst(ProblemKind kind) = 0;
    // While the salon is being taken down, a problem that goes does not count as treated.
    virtual bool IsReleaseMemoryPhase() const = 0;
    virtual void SetIsReleaseMemoryPhase(bool value) = 0;
};

// Knows the problems that are still on the face, and how much is done. When the tools on the table have nothing left to
// treat it calls for the next screen, and after the last one it ends the run.
class SomethingBadOnFaceList final : public engine::Object, public ISomethingBadOnFaceList {
public:
    float CalculatePercent() const override;
    void AddSomethingBad(IBadOnFace& problem) override;
    void AddSomethingBadType(std::type_index type) override { _activeBadOnFace.try_emplace(type); }
    void RemoveSomethingBad(IBadOnFace& problem, bool isOnDestroy) override;
    void SetAgainst(ProblemKind kind) override;
    bool IsReleaseMemoryPhase() const override { return isReleaseMemoryPhase; }
    void SetIsReleaseMemoryPhase(bool value) override { isReleaseMemoryPhase = value; }

private:
    Routine IsAllBadOnFaceDestroyedOnThisScreen(std::type_index badType);

    bool isReleaseMemoryPhase = false;
    BadOnFaceByType _activeBadOnFace;
    int _registeredBadOnFaceWeight = 0;
    int _currentBadOnFaceWeightStatus = 0;  // The weight of what was treated.
};

}  // namespace salon
