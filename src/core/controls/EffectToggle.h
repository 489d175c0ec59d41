#pragma once

#include "engine/async/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace core {

// An on/off switch. Going on, its "icon" slides across its parent from right to left and turns from grey to colour,
// while its "mask" uncovers the fill. Its own node carries the button.
//
// Layout: "duration", "ease", and for the nudge "relativeDistanceClickOnMe", "durationClickOnMe", "pauseClickOnMe",
// "clickOnMeCycles", "clickOnMeEaseToCenter", "clickOnMeEaseToEdge".
class EffectToggle final : public engine::Component {
public:
    // Raised at once, also when the change is animated.
    engine::Event<bool> OnValueChanged;

    bool IsActive() const { return isActive; }
    void Toggle() { SetValueWithAnimation(!isActive); }
    void SetValue(bool value);
    void SetValueWithAnimation(bool value);
    // Only the look, from 0 (off) to 1 (on).
    void SetAnimationValue(float value);
    // Nudges the icon to draw the eye, without changing the value.
    void PlayAnimationClickOnMe();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnEnable() override;
    engine::Tween Slide(float from, float to, float seconds);
    float RestingValue() const { return isActive ? 1 : 0; }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::RectMask> mask;
    float duration = 0.25F;
    engine::Ease ease = engine::Ease::OutQuad;
    float relativeDistanceClickOnMe = 0.3F;
    float durationClickOnMe = 0.3F;
    float pauseClickOnMe = 0.3F;
    int clickOnMeCycles = 2;
    engine::Ease clickOnMeEaseToCenter = engine::Ease::OutSine;
    engine::Ease clickOnMeEaseToEdge = engine::Ease::InSine;
    bool isActive = false;
    engine::Tween _currenAnimation;
};

}  // namespace core
