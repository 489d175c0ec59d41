/*
 * Turns pointer positions into values: the pointer handlers and OnUpdate call Follow, which
 * converts the place on the track and hands it to SetValue. SetValueWithoutNotify clamps and
 * stores the value and moves the parts, so both setters keep value and picture in step.
 */
#include "engine/ui/Slider.h"

#include "engine/input/Input.h"
#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Configure(Settings& settings) {
    HitArea::Configure(settings);
    settings.Read("min", min);
    settings.Read("max", max);
    settings.Read("value", value);
    settings.Read("interactable", interactable);
}

void Slider::OnBind() {
    fill = GetNode().Find("fill");
    handle = GetNode().Find("handle");
}

void Slider::OnCreate() {
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping, so setting 5 on a range of 0 to 1 that stands at 1 raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::isnan(newValue) ? min : Clamp(newValue, min, max);
    PlaceParts();
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& /*event*/) {
    pressed = true;
    // Forgets the last place, so that a new press there counts again.
    followed.reset();
    onPressed.Raise();
}

void Slider::OnPointerUp(const PointerEvent& event) {
    Follow(event.position);
    pressed = false;
    onReleased.Raise();
}

// Following here spares the handle the dead zone before a drag begins.
void Slider::OnUpdate() {
    if (pressed) Follow(Input::PointerPosition());
}

void Slider::Follow(Vec2 pointer) {
    // A pointer held still does not overwrite a value set by code meanwhile.
    if (!interactable || !IsActiveAndEnabled() || followed == pointer) return;
    followed = pointer;
    const Node& track = handle ? *handle->Parent() : GetNode();
    const Rect span = track.LocalRect();
    // On a track from -50 to 50, a pointer at 25 gives 0.75, which is 7.5 in a range of 0 to 10.
    SetValue(Lerp(min, max, InverseLerp(span.Min().x, span.Max().x, track.WorldToLocal(pointer).x)));
}

void Slider::PlaceParts() {
    const float share = NormalizedValue();
    if (fill) {
        fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
        fill->SetActive(share > 0);
    }
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace engine
