#pragma once

#include <memory>
#include <vector>

#include "core/configuration/ISettableConfiguration.h"
#include "core/windows/BaseWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace progression {

class AbstractDiaryTaskPanel;
class DiaryWindowCheckBox;
class DiaryWindowMainPriseContainer;
class DiaryWindowTimer;
class TaskPanelPriseView;
struct DiaryTasksInfo;

// A doll's diary, open at its tasks. Below them waits the main prize, or once that is claimed, the time until the next
// tasks. What was achieved since the last look is played back, one panel after the other.
//
// Layout: "progressAnimationDelay".
class DiaryTasksWindow final : public core::BaseWindow, public core::ISettableConfiguration {
public:
    void Show(int dollId);
    void Hide() override;
    void UpdateView(DiaryTasksInfo& diary);
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    using BaseWindow::Show;

    void Configure(engine::Settings& settings) override;
    void OnBind() override;

    void UpdateCheckBoxes();
    void UpdateMainPrise();
    engine::Routine PlayProgressAnimations();

    float progressAnimationDelay = 0.5F;
    engine::Ref<engine::Text> diaryText;
    engine::Ref<engine::Text> diaryHeaderText;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> closeButtonIcon;
    std::vector<engine::Ref<DiaryWindowCheckBox>> checkBoxes;
    std::vector<engine::Ref<AbstractDiaryTaskPanel>> taskPanels;
    engine::Ref<TaskPanelPriseView> priseForAllTasks;
    engine::Ref<DiaryWindowTimer> timer;
    engine::Ref<DiaryWindowMainPriseContainer> mainPriseContainer;

    std::shared_ptr<DiaryTasksInfo> diaryTasksInfo;
    engine::RoutineHandle progressAnimations;
};

}  // namespace progression
