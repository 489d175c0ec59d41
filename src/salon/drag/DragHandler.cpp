/*
 * Turns pointer events into world positions and steps, and reports them on the bus to the drag
 * sender. The tool's version first asks the sender for the entity to move, and ignores the rest of
 * the drag when it is refused. Both versions share LastCursorPos, which each step updates, so a
 * begin has to come before the steps and the end.
 */
#include "salon/drag/DragHandler.h"

#include "engine/scene/Settings.h"
#include "salon/Bus.h"
#include "salon/CameraHandler.h"
#include "salon/drag/SenderEventsDragHandler.h"

namespace salon {

ENGINE_COMPONENT(DragHandler);
ENGINE_COMPONENT(DragHandlerRequiredEntity);
ENGINE_COMPONENT(PointerClickHandler);

Vec3 DragHandler::WorldPointOf(const engine::PointerEvent& event) const {
    return {Camera->ScreenToWorld(event.position), ScreenPoint.z};
}

void DragHandler::OnBeginDrag(const engine::PointerEvent& event) {
    Tell(&ISenderEventsDragHandlerEntity::GetMover);
    ScreenPoint = Vec3(Camera->ScreenToWorld({}), Camera->GetNode().Position().z);
    _offset = WorldPointOf(event);
    LastCursorPos = WorldPointOf(event) + _offset;
    Tell(&ISenderEventsDragHandler::OnBeginDrag, LastCursorPos);
}

void DragHandler::OnDrag(const engine::PointerEvent& event) {
    const Vec3 world = WorldPointOf(event) + _offset;
    // Steps are differences between successive points, so they add up to the whole way: after a
    // start at x 1, points at 2, 2.5 and 4 give steps of 1, 0.5 and 1.5.
    Tell(&ISenderEventsDragHandler::OnDrag, world - LastCursorPos);
    LastCursorPos = world;
}

void DragHandler::OnEndDrag(const engine::PointerEvent& event) {
    // Reports where the last step ended, not where this event lies. A cancelled press counts as
    // not dropped.
    Tell(&ISenderEventsDragHandler::OnEndDrag, LastCursorPos, !event.cancelled);
}

void DragHandlerRequiredEntity::Configure(engine::Settings& settings) {
    settings.Read("sceneName", sceneName);
}

void DragHandlerRequiredEntity::OnBind() {
    _entityBehaviourRiserEventOnStart = Require<core::EntityBehaviour>();
}

void DragHandlerRequiredEntity::OnStart() {
    // Replaces the camera that the base class took in OnCreate.
    Camera = CameraHandler::Camera;
}

void DragHandlerRequiredEntity::OnBeginDrag(const engine::PointerEvent& /*event*/) {
    if (!Camera) {
        throw std::logic_error("OnBeginDrag, DragHandlerRequiredEntity");
    }
    // The sender answers false while another drag runs. The flag then silences OnDrag and
    // OnEndDrag too, so this node cannot move or end a drag that belongs to another.
    _isDraggingNowOtherObject =
        !Ask(&ISenderEventsDragHandlerEntity::SetEntity, *_entityBehaviourRiserEventOnStart, sceneName, _movingEntity);
    if (_isDraggingNowOtherObject) {
        return;
    }
    if (!_movingEntity) {
        throw std::invalid_argument("The drag has nothing to move");
    }
    // OnDrag subtracts this value, so starting from the tool's own position makes the first step
    // the whole gap to the finger.
    LastCursorPos = _movingEntity->Transform()->Position();
    ScreenPoint = Vec3(Camera->WorldToScreen(LastCursorPos), LastCursorPos.z);
    Tell(&ISenderEventsDragHandler::OnBeginDrag, ScreenPoint);
}

void DragHandlerRequiredEntity::OnDrag(const engine::PointerEvent& event) {
    if (!_isDraggingNowOtherObject) {
        DragHandler::OnDrag(event);
    }
}

void DragHandlerRequiredEntity::OnEndDrag(const engine::PointerEvent& event) {
    if (!_isDraggingNowOtherObject) {
        DragHandler::OnEndDrag(event);
    }
}

}  // namespace salon
