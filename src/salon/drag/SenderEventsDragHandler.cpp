/*
 * Admits a single drag at a time and forwards it to the mover found for its tool. SetEntity has to
 * succeed before OnBeginDrag, since it fills in _mover. OnBeginDrag then shuts out other drags
 * until OnEndDrag.
 */
#include "salon/drag/SenderEventsDragHandler.h"

#include "salon/drag/ToolsMover.h"
#include "salon/tools/FaceCareToolOnTable.h"

namespace salon {

bool SenderEventsDragHandler::SetEntity(core::EntityBehaviour& entity, SceneNames sceneName,
                                        Ref<core::EntityBehaviour>& movingEntity) {
    // Emptied first, so a refused caller is not left with the entity of an earlier drag.
    movingEntity = {};
    if (_isDraggingNow) {
        return false;
    }
    if (sceneName != SceneNames::SkinCare) {
        throw std::invalid_argument("Only the salon's tools can be dragged");
    }
    SetEntitySkinCare(entity, movingEntity);
    return true;
}

void SenderEventsDragHandler::SetEntitySkinCare(core::EntityBehaviour& entity,
                                                Ref<core::EntityBehaviour>& movingEntity) {
    if (auto* tool = dynamic_cast<FaceCareToolOnTable*>(&entity)) {
        core::EventBus::RaiseEvent<IToolsMover>([&](IToolsMover& mover) {
            mover.SetEntity(*tool, movingEntity);
            _mover = &mover.GetIMover();
        });
    }
    // Still empty when the entity is not a FaceCareToolOnTable or no mover answered the event.
    if (!movingEntity) {
        throw std::invalid_argument(entity.Name() + " has no tool to take in hand");
    }
}

void SenderEventsDragHandler::OnBeginDrag(Vec3 position) {
    _isDraggingNow = true;
    _mover->OnBeginDrag(position);
}

void SenderEventsDragHandler::OnEndDrag(Vec3 position, bool dropped) {
    // Cleared before the mover runs, so an exception there does not keep the next drag out.
    _isDraggingNow = false;
    _mover->OnEndDrag(position, dropped);
}

}  // namespace salon
