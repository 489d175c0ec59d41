/*
 * Declares a final panel for each class of task, built on AbstractDiaryTaskPanelOf, which finds
 * the task in the diary and keeps it. A panel adds its look in SetConfiguration, its contents in
 * UpdateView and its tip's type in GetDiaryTipType. UpdateView must have run before the tip's type
 * is asked for, since that is derived from the task.
 */
#pragma once

#include "progression/diary/panels/AbstractDiaryTaskPanel.h"

namespace engine {
class Slider;
}

// The panel of each class of task.
namespace progression {

// Shows a text and an icon, both chosen by the sub-type, and has only the check mark to animate.
class DiarySimpleTaskPanel final : public AbstractDiaryTaskPanelOf<DiarySimpleTaskInfo> {
public:
    void UpdateView(std::shared_ptr<DiarySimpleTaskInfo> shown) override;
    const std::type_info& GetDiaryTipType() const override;
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;

    engine::Ref<engine::Image> icon;
};

// Its bar stands at the steps that the player has seen, until the animation moves it on.
//
// Layout: also "progressBarAnimationDuration" and "progressBarAnimationEase".
class DiaryTaskWithProgressPanel final : public AbstractDiaryTaskPanelOf<DiaryTaskWithProgressInfo> {
public:
    void UpdateView(std::shared_ptr<DiaryTaskWithProgressInfo> shown) override;
    engine::Routine PlayAnyProgressAnimationIfNeeded() override;
    const std::type_info& GetDiaryTipType() const override;
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;

    engine::Routine PlayProgressBarAnimationIfNeeded();
    // Sets text and bar at once, ending a running animation.
    void ShowSteps(int steps);
    float ShareOf(int steps) const;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconTopLayer;
    engine::Ref<engine::Text> progressBarText;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Image> progressBarBg;
    engine::Ref<engine::Image> progressBarFill;
    float progressBarAnimationDuration = 0.8F;
    engine::Ease progressBarAnimationEase = engine::Ease::InOutSine;
    // Kept as a field so that ShowSteps can end it when the panel is given another task.
    engine::Tween progressBarAnimation;
};

// Its picture comes from the task's item, not from the configuration, so SetConfiguration leaves
// it alone.
class DiaryTaskWithPreviewPanel final : public AbstractDiaryTaskPanelOf<DiaryTaskWithItemPreviewInfo> {
public:
    void UpdateView(std::shared_ptr<DiaryTaskWithItemPreviewInfo> shown) override;
    const std::type_info& GetDiaryTipType() const override;
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;

    engine::Ref<engine::Image> itemPreview;
};

// Text and icon have different sources: the text a key built on the tag's id, the icon the tags
// manager.
class DiaryTaskWithTagPanel final : public AbstractDiaryTaskPanelOf<DiaryTaskWithTagInfo> {
public:
    void UpdateView(std::shared_ptr<DiaryTaskWithTagInfo> shown) override;
    const std::type_info& GetDiaryTipType() const override;
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;

    engine::Ref<engine::Image> tagIcon;
};

}  // namespace progression
