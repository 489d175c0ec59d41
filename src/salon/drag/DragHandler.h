#pragma once

#include "core/entities/EntityBehaviour.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "salon/Types.h"

namespace salon {

// Reports a drag on its node to the drag sender, as a start, steps and an end in the world.
class DragHandler : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    Vec3 ScreenPoint;  // Its z is the depth of every reported position.
    Ref<engine::Camera> Camera;
    Vec3 LastCursorPos;

private:
    void OnCreate() override { Camera = engine::Camera::Main(); }
    Vec3 WorldPointOf(const engine::PointerEvent& event) const;

    Vec3 _offset;
};

// The drag handler of a tool on the table. Its first step carries the tool in hand to the finger.
//
// Layout: "sceneName".
class DragHandlerRequiredEntity final : public DragHandler {
public:
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnStart() override;

    SceneNames sceneName = SceneNames::None;
    Ref<core::EntityBehaviour> _entityBehaviourRiserEventOnStart;
    Ref<core::EntityBehaviour> _movingEntity;
    bool _isDraggingNowOtherObject = false;  // This drag was refused.
};

// Swallows the taps on its node.
class PointerClickHandler final : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEvent& /*event*/) override {}
};

}  // namespace salon
