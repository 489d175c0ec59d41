#include "engine/ui/Button.h"

#include <cmath>

#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(Button);

namespace {

// A spring, stepped once a frame, that overshoots a little.
constexpr float STIFFNESS = 0.3F;
constexpr float DAMPING = 0.6F;
constexpr float FIRST_PUSH = 0.7F;  // Even a tap within one frame shows.
constexpr float AT_REST = 0.01F;

}  // namespace

void Button::Configure(Settings& settings) {
    HitArea::Configure(settings);
    settings.Read("interactable", interactable);
    settings.Read("squash", squash);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (!interactable || squash == 0) return;
    pressed = true;
    // A press near the rim must not slip off because the button shrinks under it.
    SetSlack(squash);
    if (!springing) StartWhileEnabled(Spring());
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) onClick.Raise();
}

void Button::OnDisable() {
    Relax();
}

Routine Button::Spring() {
    springing = true;
    float depth = FIRST_PUSH;
    float speed = 0;
    while (pressed || std::abs(depth) + std::abs(speed) > AT_REST) {
        GetNode().SetFeedbackScale(Vec2(1 - squash * depth));
        co_await NextFrame();
        speed = speed * DAMPING + ((pressed ? 1.0F : 0.0F) - depth) * STIFFNESS;
        depth += speed;
    }
    Relax();
}

void Button::Relax() {
    pressed = springing = false;
    SetSlack(0);
    GetNode().SetFeedbackScale({1, 1});
}

}  // namespace engine
