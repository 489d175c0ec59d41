#pragma once

#include <optional>

#include "engine/async/Event.h"
#include "engine/input/HitArea.h"
#include "engine/input/Pointer.h"

namespace engine {

// A value along the width of its node, lowest on the left. Not interactable, it is a progress bar.
//
// Both parts are optional and found by name. A "fill" is anchored from the left of its parent up to the value, and
// hidden at the minimum; a "handle" is anchored at the value, and its parent is then the track that the pointer
// moves along. The handlers of other components on the node hear a press before it changes the value.
//
// Layout: "min", "max", "value", "interactable", and those of HitArea.
class Slider : public HitArea,
               public IPointerFilter,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IDragHandler {
public:
    Event<float> onValueChanged;
    Event<> onPressed;  // Before the press changes the value.
    Event<> onReleased;

    // Values are clamped to the range. The event is raised only by a change.
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(min, max, value); }

    float MaxValue() const { return max; }
    void SetRange(float newMin, float newMax);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool newValue) { interactable = newValue; }

    bool Takes(PointerRole /*role*/) const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }

protected:
    void Configure(Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Follow(Vec2 pointer);
    void PlaceParts();

    float min = 0;
    float max = 1;
    float value = 0;
    bool interactable = true;
    bool pressed = false;
    std::optional<Vec2> followed;
    Ref<Node> fill;
    Ref<Node> handle;
};

}  // namespace engine
