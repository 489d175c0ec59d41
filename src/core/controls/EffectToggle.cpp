/*
 * Drives a switch whose whole look follows from one number between 0 and 1. Setting a value stores
 * the state, replaces the running animation and raises the event, while SetAnimationValue alone
 * touches the icon and the mask. Slides and nudges are both tweens over that number and share one
 * handle, so only the latest of them runs.
 */
#include "core/controls/EffectToggle.h"

#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(EffectToggle);

void EffectToggle::Configure(engine::Settings& settings) {
    settings.Read("duration", duration);
    settings.Read("ease", ease);
    settings.Read("relativeDistanceClickOnMe", relativeDistanceClickOnMe);
    settings.Read("durationClickOnMe", durationClickOnMe);
    settings.Read("pauseClickOnMe", pauseClickOnMe);
    settings.Read("clickOnMeCycles", clickOnMeCycles);
    settings.Read("clickOnMeEaseToCenter", clickOnMeEaseToCenter);
    settings.Read("clickOnMeEaseToEdge", clickOnMeEaseToEdge);
}

void EffectToggle::OnBind() {
    button = Require<engine::Button>();
    icon = Require<engine::Image>("icon");
    mask = Require<engine::RectMask>("mask");
}

void EffectToggle::OnEnable() {
    button->onClick.Subscribe(engine::Owner::WhileEnabled(this), [this] { Toggle(); });
}

void EffectToggle::SetValue(bool value) {
    isActive = value;
    // A tween left running would overwrite the look set on the next line.
    _currenAnimation.Kill();
    SetAnimationValue(RestingValue());
    OnValueChanged.Raise(value);
}

void EffectToggle::SetValueWithAnimation(bool value) {
    // Has to be read before the state changes. The slide starts from the old state's resting
    // place, even if an earlier animation had not arrived there.
    const float from = RestingValue();
    isActive = value;
    _currenAnimation.Kill();
    _currenAnimation = Slide(from, RestingValue(), duration).SetEase(ease);
    OnValueChanged.Raise(value);
}

void EffectToggle::SetAnimationValue(float value) {
    engine::Node& knob = icon->GetNode();
    // With a parent 80 wide, a value of 0.5 puts the icon at -40 and 1 puts it at -80.
    knob.SetAnchoredPosition({-knob.Parent()->Size().x * value, 0});
    mask->SetPadding({.right = GetNode().Size().x * (1 - value)});
    icon->SetSaturation(value);
}

void EffectToggle::PlayAnimationClickOnMe() {
    _currenAnimation.Kill();
    const float edge = RestingValue();
    // With a distance of 0.3, a switch that is on goes from 1 to 0.7 and back, and one that is off
    // from 0 to 0.3 and back.
    const float nudged = isActive ? 1 - relativeDistanceClickOnMe : relativeDistanceClickOnMe;
    const engine::Sequence nudges(this);
    for (int cycle = 0; cycle < clickOnMeCycles; ++cycle) {
        nudges.Append(Slide(edge, nudged, durationClickOnMe).SetEase(clickOnMeEaseToCenter));
        // The pause comes before the way back, so the icon rests at the nudged place. With the
        // initial values a cycle takes 0.9 seconds.
        nudges.Append(Slide(nudged, edge, durationClickOnMe).SetEase(clickOnMeEaseToEdge).SetDelay(pauseClickOnMe));
    }
    // Kept in the shared handle so that a change of value can end the nudges.
    _currenAnimation = nudges;
}

engine::Tween EffectToggle::Slide(float from, float to, float seconds) {
    return engine::TweenValue(this, from, to, seconds, [this](float value) { SetAnimationValue(value); });
}

}  // namespace core
