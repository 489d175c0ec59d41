#pragma once

#include "core/entities/EntityBehaviour.h"
#include "core/entities/EventBus.h"
#include "core/entities/IMover.h"
#include "salon/Types.h"

namespace salon {

class ISenderEventsDragHandler : public virtual core::IGlobalSubscriber {
public:
    virtual void OnBeginDrag(Vec3 position) = 0;
    virtual void OnDrag(Vec3 deviation) = 0;
    virtual void OnEndDrag(Vec3 position, bool dropped) = 0;
};

class ISenderEventsDragHandlerEntity : public ISenderEventsDragHandler {
public:
    virtual void GetMover() = 0;
    // Finds what a drag on the entity moves. False while another drag runs.
    virtual bool SetEntity(core::EntityBehaviour& entity, SceneNames sceneName,
                           Ref<core::EntityBehaviour>& movingEntity) = 0;
};

// Binds one drag at a time to the mover that answers for its tool, and passes its reports on.
class SenderEventsDragHandler final : public ISenderEventsDragHandlerEntity {
public:
    void GetMover() override {}
    bool SetEntity(core::EntityBehaviour& entity, SceneNames sceneName,
                   Ref<core::EntityBehaviour>& movingEntity) override;
    void OnBeginDrag(Vec3 position) override;
    void OnDrag(Vec3 deviation) override { _mover->OnDrag(deviation); }
    void OnEndDrag(Vec3 position, bool dropped) override;

private:
    void SetEntitySkinCare(core::EntityBehaviour& entity, Ref<core::EntityBehaviour>& movingEntity);

    Ref<core::IMover> _mover;
    bool _isDraggingNow = false;
};

}  // namespace salon
