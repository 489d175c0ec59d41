#pragma once

#include <memory>

#include "core/animation/Motions.h"
#include "core/configuration/ISettableConfiguration.h"
#include "core/windows/BaseWindow.h"

namespace engine {
class Image;
}

namespace progression {

class TaskPanelPriseView;
struct DiaryTaskPrise;
struct DiaryTasksInfo;

// Offers a finished diary's main prize: as it is, or doubled after an advert. Quitting the game meanwhile claims it as
// it is. However the window closes, the diary comes back.
//
// Layout: "clickOnButtonsAnimationScaleDelta", "clickOnButtonsAnimationEase", "clickOnButtonsAnimationMoveCount",
// "clickOnButtonsAnimationDuration" and "clickOnButtonsAnimationCycleDelay".
class DiaryMainPriseForDollWindow final : public core::BaseWindow, public core::ISettableConfiguration {
public:
    void Show(DiaryTasksInfo& diary);
    void Hide() override;
    void UpdateView(const DiaryTaskPrise& prise);
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    using BaseWindow::Show;

    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void _init() override;
    void OnQuit() override;

    void OnButtonClaimClick();
    void OnButtonX2Click();
    void Claim(DiaryTasksInfo& diary, int multiplier);
    engine::Routine PlayClickOnButtonsAnimation();
    void KillClickOnButtonsAnimation();

    engine::Ref<engine::Image> claimButtonView;
    engine::Ref<engine::Image> claimButtonViewX2;
    engine::Ref<TaskPanelPriseView> priseView;
    engine::Ref<TaskPanelPriseView> priseViewX2;

    core::Pulse pulse;
    engine::Tween beat;
    engine::RoutineHandle pulsing;
    std::shared_ptr<DiaryTasksInfo> _diaryTasksInfo;
};

}  // namespace progression
