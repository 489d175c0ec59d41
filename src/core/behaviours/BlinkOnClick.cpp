/*
 * Turns a short press into a blink. The press is timed from pointer down to pointer up, and
 * OnUpdate opens the eyes again after blinkingDuration. SetBlinking makes each swap, so the flag
 * and the two nodes stay in step.
 */
#include "core/behaviours/BlinkOnClick.h"

#include "engine/async/Time.h"
#include "engine/scene/Settings.h"

namespace core {

namespace {

// A press must stay below this: 0.1 s blinks, 0.3 s does not.
constexpr float LONGEST_TAP_SECONDS = 0.2F;

}  // namespace

ENGINE_COMPONENT(BlinkOnClick);

void BlinkOnClick::Configure(engine::Settings& settings) {
    settings.Read("openedEyes", openedEyesName);
    settings.Read("closedEyes", closedEyesName);
    settings.Read("blinkingDuration", blinkingDuration);
}

void BlinkOnClick::OnBind() {
    openedEyes = Require(openedEyesName);
    closedEyes = Require(closedEyesName);
}

void BlinkOnClick::OnPointerDown(const engine::PointerEvent& /*event*/) {
    pointerDownTime = engine::Time::SinceStart();
}

void BlinkOnClick::OnPointerUp(const engine::PointerEvent& /*event*/) {
    if (engine::Time::SinceStart() - pointerDownTime < LONGEST_TAP_SECONDS) {
        // Another tap during a blink starts its time afresh.
        blinkingStartTime = engine::Time::SinceStart();
        closedEyes->SetPosition(openedEyes->Position());
        SetBlinking(true);
    }
}

void BlinkOnClick::OnUpdate() {
    if (blinking && engine::Time::SinceStart() > blinkingStartTime + blinkingDuration) {
        SetBlinking(false);
    }
}

void BlinkOnClick::OnDisable() {
    // OnUpdate would otherwise have to end the blink, and a pet hidden halfway would come back
    // with its eyes shut.
    SetBlinking(false);
}

void BlinkOnClick::SetBlinking(bool value) {
    blinking = value;
    openedEyes->SetActive(!blinking);
    closedEyes->SetActive(blinking);
}

}  // namespace core
