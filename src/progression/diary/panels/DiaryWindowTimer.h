#pragma once

#include <functional>

#include "core/configuration/ISettableConfiguration.h"
#include "engine/data/DateTime.h"
#include "engine/scene/Component.h"
#include "progression/diary/tips/IHaveDiaryTip.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace progression {

// A toy clock whose hands spin, whatever the time.
//
// Layout: "minuteClockHandSpeed" and "hourClockHandSpeed", in degrees a second.
class DiaryWindowClocks final : public engine::Component, public core::ISettableConfiguration {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnUpdate() override;

    engine::Ref<engine::Image> clockBg;
    engine::Ref<engine::Image> minuteClockHand;
    engine::Ref<engine::Image> hourClockHand;
    float minuteClockHandSpeed = 0;
    float hourClockHandSpeed = 0;
};

// Counts down to the diary's next tasks. It looks at the time once a minute, so it may end up to a minute late.
class DiaryWindowTimer final : public engine::Component,
                               public engine::IPointerClickHandler,
                               public IHaveDiaryTip,
                               public core::ISettableConfiguration {
public:
    // Both replace the countdown that runs.
    void StartTimer(engine::TimeSpan span, std::function<void()> onEnd);
    void StartTimer(engine::DateTime target, std::function<void()> onEnd);
    void StopTimer() { countdown.Stop(); }
    void UpdateText(engine::TimeSpan left);

    void OnPointerClick(const engine::PointerEvent& event) override;
    const std::type_info& DiaryTipType() const override;
    engine::Ref<engine::Node> TipRectTransformArea() const override { return tipRectTransformArea; }
    engine::Ref<engine::Node> SpawnLayer() const override { return tipSpawnLayer; }
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;
    engine::Routine CountDown(engine::DateTime target, std::function<void()> onEnd);

    engine::Ref<engine::Text> nextInText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Node> tipRectTransformArea;
    engine::Ref<engine::Node> tipSpawnLayer;
    engine::RoutineHandle countdown;
};

}  // namespace progression
