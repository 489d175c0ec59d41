/*
 * Drives two separate widgets: a clock face whose hands turn at speeds read from the layout, and a
 * countdown text that calls back at its end. The countdown is a routine held in one handle. Both
 * StartTimer forms come down to a target moment, which the routine compares with the clock anew on
 * each pass instead of adding up its waits. A tap on the timer goes through IHaveDiaryTip to the
 * tip manager, which picks the tip by the type returned here.
 */
#include "progression/diary/panels/DiaryWindowTimer.h"

#include <fmt/core.h>

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/async/Time.h"
#include "engine/data/Clock.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/tips/DiaryTips.h"

namespace progression {
namespace {

constexpr float REFRESH_SECONDS = 60;
constexpr float FULL_TURN = 360;

// The step is scaled by the frame time, so the speed does not depend on the frame rate. The wrap
// keeps the angle small: at 350 degrees, 30 degrees a second over half a second gives 365, stored
// as 5.
void Turn(engine::Node& hand, float degreesPerSecond) {
    hand.SetLocalRotation(std::fmod(hand.LocalRotation() + degreesPerSecond * engine::Time::DELTA, FULL_TURN));
}

std::string InUnits(int large, std::string_view largeKey, int small, std::string_view smallKey) {
    return fmt::format("{0}{1} {2}{3}", large, core::LocalizationManager::GetTextByKey(largeKey), small,
                       core::LocalizationManager::GetTextByKey(smallKey));
}

}  // namespace

ENGINE_COMPONENT(DiaryWindowClocks);

void DiaryWindowClocks::Configure(engine::Settings& settings) {
    settings.Read("minuteClockHandSpeed", minuteClockHandSpeed);
    settings.Read("hourClockHandSpeed", hourClockHandSpeed);
}

void DiaryWindowClocks::OnBind() {
    clockBg = Require<engine::Image>();
    minuteClockHand = Require<engine::Image>("minuteClockHand");
    hourClockHand = Require<engine::Image>("hourClockHand");
}

void DiaryWindowClocks::SetConfiguration(const core::GameConfiguration& configuration) {
    const DiaryReSkinConfiguration& look = *configuration.diaryConfiguration;
    clockBg->SetSprite(look.clockBg);
    minuteClockHand->SetSprite(look.minuteClockHand);
    hourClockHand->SetSprite(look.hourClockHand);
}

void DiaryWindowClocks::OnUpdate() {
    Turn(minuteClockHand->GetNode(), minuteClockHandSpeed);
    Turn(hourClockHand->GetNode(), hourClockHandSpeed);
}

ENGINE_COMPONENT(DiaryWindowTimer);

void DiaryWindowTimer::OnBind() {
    nextInText = Require<engine::Text>("nextInText");
    timerText = Require<engine::Text>("timerText");
    tipRectTransformArea = Require("tipArea");
    tipSpawnLayer = TipLayerOver(GetNode());
}

void DiaryWindowTimer::SetConfiguration(const core::GameConfiguration& configuration) {
    nextInText->SetColor(configuration.diaryConfiguration->diaryTextColor);
    timerText->SetColor(configuration.diaryConfiguration->diaryTextColor);
}

void DiaryWindowTimer::StartTimer(engine::TimeSpan span, std::function<void()> onEnd) {
    StartTimer(engine::Clock::Now() + span, std::move(onEnd));
}

// The old routine is stopped first, so that two countdowns never write to the same text.
void DiaryWindowTimer::StartTimer(engine::DateTime target, std::function<void()> onEnd) {
    StopTimer();
    countdown = StartRoutine(CountDown(target, std::move(onEnd)));
}

// A target that has already passed skips the loop and goes to onEnd without a wait. For a target
// 90 seconds away the clock is read at about 0, 60 and 120 seconds, and onEnd runs at the last.
engine::Routine DiaryWindowTimer::CountDown(engine::DateTime target, std::function<void()> onEnd) {
    while (engine::Clock::Now() < target) {
        UpdateText(target - engine::Clock::Now());
        co_await engine::Seconds(REFRESH_SECONDS);
    }
    onEnd();
}

// Only the two largest units are shown: 2 days, 3 hours and 40 minutes gives days and hours, and
// the minutes appear once less than a day is left.
void DiaryWindowTimer::UpdateText(engine::TimeSpan left) {
    timerText->SetText(left.Days() > 0 ? InUnits(left.Days(), "key.day_short", left.Hours(), "key.hour_short")
                                       : InUnits(left.Hours(), "key.hour_short", left.Minutes(), "key.minute_short"));
}

void DiaryWindowTimer::OnPointerClick(const engine::PointerEvent& event) {
    core::Game().audioManager->PlayPop();
    OnClick(event);
}

const std::type_info& DiaryWindowTimer::DiaryTipType() const {
    return typeid(DiaryWindowTimerTip);
}

}  // namespace progression
