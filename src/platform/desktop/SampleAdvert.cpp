/*
 * Runs a sample advert from its template: a bar fills while the seconds count down, and then the
 * done button appears. Both buttons lead to Close, so onClosed is raised either way, and onWatched
 * comes before it only if the countdown was left to finish.
 */
#include "platform/desktop/SampleAdvert.h"

#include "engine/async/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

constexpr int LENGTH_SECONDS = 5;
constexpr float FADE_SECONDS = 0.4F;

}  // namespace

engine::Ref<SampleAdvert> SampleAdvert::Open() {
    return engine::Template::Load("ads/SampleAdvert").Instantiate()->Add<SampleAdvert>();
}

void SampleAdvert::OnCreate() {
    Require<engine::Button>("closeButton")->onClick.Subscribe(this, &SampleAdvert::Close);
    Require<engine::Button>("doneButton")->onClick.Subscribe(this, &SampleAdvert::Close);
    countdown = StartRoutine(CountDown());
}

engine::Routine SampleAdvert::CountDown() {
    // The bar fills alongside the loop below. Both take LENGTH_SECONDS, and the linear ease keeps
    // the bar in step with the number, which shows 5, 4, 3, 2 and 1 for a second each.
    engine::TweenProperty(Require<engine::Image>("fill"), &engine::Image::Fill, &engine::Image::SetFill, 1.0F,
                          LENGTH_SECONDS)
        .SetEase(engine::Ease::Linear);
    for (int left = LENGTH_SECONDS; left > 0; --left) {
        Require<engine::Text>("secondsLeft")->SetText(std::to_string(left));
        co_await engine::Seconds(1);
    }
    Require("countdown")->SetActive(false);
    Require("doneButton")->SetActive(true);
    onWatched.Raise();
}

// While it fades it still stops taps, so none reaches the game before the result does.
void SampleAdvert::Close() {
    // Without this, an advert closed early would go on counting during the fade and could still
    // raise onWatched.
    countdown.Stop();
    const auto group = Require<engine::CanvasGroup>();
    group->SetInteractable(false);
    engine::TweenAlpha(group, 0, FADE_SECONDS);
    onClosed.Raise();
}

}  // namespace platform
