/*
 * Moves the enabled buttons with one looping tween, which hands its value to MoveAllButtons.
 * Enabling a button adds it to the shared list and disabling removes it. The first button to start
 * sets the tween going, and destroying one while none is enabled ends it.
 */
#include "dressup/cabinet/CreateDollInPlaceButton.h"

#include "core/behaviours/Clickable.h"

namespace dressup {

ENGINE_COMPONENT(CreateDollInPlaceButton);

void CreateDollInPlaceButton::OnBind() {
    clickable = Require<core::Clickable>();
}

void CreateDollInPlaceButton::OnEnable() {
    instances.push_back(this);
    // A button enabled in mid-bounce joins at the current height, in step with the others.
    RectTransform().SetAnchoredPosition({0, currentPos});
}

void CreateDollInPlaceButton::OnDisable() {
    std::erase(instances, this);
}

void CreateDollInPlaceButton::OnDestroy() {
    if (instances.empty()) {
        StopAnimation();
    }
}

void CreateDollInPlaceButton::PlayAnimation() {
    if (currentAnimation.IsPlaying()) {
        return;
    }
    const auto move = [](float from, float to) {
        // One way, up or down: 0.7 / (2 * 2) = 0.175 seconds. With the pause, a loop lasts 0.4 + 4
        // * 0.175 = 1.1 seconds.
        constexpr float SECONDS = AnimationDuration / (2 * AnimationSins);
        return engine::TweenValue(engine::Owner::Forever(), from, to, SECONDS, &MoveAllButtons)
            .SetEase(engine::Ease::InOutSine);
    };
    const auto bounce = engine::Sequence(engine::Owner::Forever()).AppendInterval(AnimationDelay);
    for (int round = 0; round < AnimationSins; ++round) {
        bounce.Append(move(0, AnimationAmplitude)).Append(move(AnimationAmplitude, 0));
    }
    currentAnimation = bounce.SetLoops(engine::Tween::FOREVER);
}

void CreateDollInPlaceButton::StopAnimation() {
    std::exchange(currentAnimation, {}).Kill();
    currentPos = 0;
}

void CreateDollInPlaceButton::MoveAllButtons(float pos) {
    currentPos = pos;
    for (const CreateDollInPlaceButton* button : instances) {
        button->RectTransform().SetAnchoredPosition({0, pos});
    }
}

}  // namespace dressup
