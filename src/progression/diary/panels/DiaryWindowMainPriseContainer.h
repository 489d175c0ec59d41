#pragma once

#include <memory>

#include "core/animation/Motions.h"
#include "core/configuration/ISettableConfiguration.h"
#include "engine/scene/Component.h"
#include "progression/diary/tips/IHaveDiaryTip.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace progression {

struct DiaryTasksInfo;

// The gift at the foot of the diary's page. While a task is open its button is grey and a tap shows a tip; after that
// the button pulses and a tap offers the main prize.
//
// Layout: the fields of core::Wobble, "clickOnMeScaleDelta", "clickOnMeAnimationEase", "clickOnMeMoveCount",
// "clickOnMeAnimDuration" and "clickOnMeAnimCycleDelay".
class DiaryWindowMainPriseContainer final : public engine::Component,
                                            public engine::IPointerClickHandler,
                                            public IHaveDiaryTip,
                                            public core::ISettableConfiguration {
public:
    void UpdateView(DiaryTasksInfo& diary);

    void OnPointerClick(const engine::PointerEvent& event) override;
    const std::type_info& DiaryTipType() const override;
    engine::Ref<engine::Node> TipRectTransformArea() const override { return tipRectTransformArea; }
    engine::Ref<engine::Node> SpawnLayer() const override { return tipSpawnLayer; }
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;

    void SetAvailable(bool available);
    engine::Routine ClickOnMeAnimation();
    void KillClickOnMeAnimation();
    void ClickAnimation();
    void KillClickAnimation();

    engine::Ref<engine::Image> iconGift;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Node> tipRectTransformArea;
    engine::Ref<engine::Node> tipSpawnLayer;

    core::Wobble wobble;
    core::Pulse pulse;
    engine::Tween clickAnimation;
    engine::Tween beat;
    engine::RoutineHandle pulsing;
    std::shared_ptr<DiaryTasksInfo> _tasksInfo;
};

}  // namespace progression
