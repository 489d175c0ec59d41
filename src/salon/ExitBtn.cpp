/*
 * Plays a short dip in scale and a sound for a tap, and then runs the action given to Init.
 * OnClick lets one tap through and Click clears the flag again, while KillSequence puts the scale
 * back if a dip is cut short.
 */
#include "salon/ExitBtn.h"

#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "salon/AudioController.h"

namespace salon {

ENGINE_COMPONENT(ExitBtn);

void ExitBtn::Configure(engine::Settings& settings) {
    settings.Read("time", time);
    settings.Read("decreaseScale", decreaseScale);
}

void ExitBtn::OnBind() {
    _image = Require<engine::Image>();
}

void ExitBtn::OnCreate() {
    Require<engine::Button>()->onClick.Subscribe(this, &ExitBtn::OnClick);
}

void ExitBtn::OnDisable() {
    // Click may not reach its end once the button is disabled, so the flag is cleared here too;
    // left set, it would block later taps.
    KillSequence();
    _isClicked = false;
}

// Must come before the first tap, since calling an empty std::function throws
// std::bad_function_call.
void ExitBtn::Init(engine::Sprite sprite, engine::AudioClip clickSound, std::function<void()> onClick) {
    _image->SetSprite(std::move(sprite));
    _clickSound = std::move(clickSound);
    _onClick = std::move(onClick);
}

void ExitBtn::OnClick() {
    if (!std::exchange(_isClicked, true)) {
        StartWhileEnabled(Click());
    }
}

Routine ExitBtn::Click() {
    KillSequence();
    ClickSounds();
    co_await ClickAnimation();
    // Cleared before the action runs, so the button is ready again whatever the action does.
    _isClicked = false;
    _onClick();
}

Routine ExitBtn::ClickAnimation() {
    const Ref<Node> picture = &GetNode();
    // With a scale of 1, decreaseScale 0.2 and time 0.05, the button shrinks to 0.8 and is back at
    // 1 after 0.1 seconds.
    _normalScale = picture->LocalScale();
    _sequence = engine::Sequence(this)
                    .Append(engine::TweenScale(picture, _normalScale.x - decreaseScale, time))
                    .Append(engine::TweenScale(picture, _normalScale, time));
    co_await _sequence;
}

void ExitBtn::ClickSounds() const {
    core::EventBus::RaiseEvent<IAudioController>([this](IAudioController& audio) { audio.PlaySound(_clickSound); });
}

void ExitBtn::KillSequence() {
    if (_sequence.IsPlaying()) {
        _sequence.Kill();
        // Without this, a dip stopped at 0.9 would make the next ClickAnimation take 0.9 for the
        // normal scale.
        GetNode().SetLocalScale(_normalScale);
    }
}

}  // namespace salon
