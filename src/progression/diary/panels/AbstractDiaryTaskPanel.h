#pragma once

#include <memory>

#include "core/animation/Motions.h"
#include "core/configuration/ISettableConfiguration.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "progression/diary/DiaryTasksInfo.h"
#include "progression/diary/tips/IHaveDiaryTip.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace progression {

class TaskPanelPriseView;

// One note on the diary's page: what to do, and the prize for it or the check mark. A tap shows the task's tip.
//
// Layout: the fields of core::Wobble, "checkMarkAnimationDuration", "checkMarkAnimationStartScale" and
// "checkMarkAnimationEase".
class AbstractDiaryTaskPanel : public engine::Component,
                               public engine::IPointerClickHandler,
                               public IHaveDiaryTip,
                               public core::ISettableConfiguration {
public:
    // Shows the diary's task of this panel's type, or hides the panel when there is none.
    virtual void ShowTaskOf(const DiaryTasksInfo& diary) = 0;
    // Plays what has been achieved since the player last looked.
    virtual engine::Routine PlayAnyProgressAnimationIfNeeded() = 0;
    virtual const std::type_info& GetDiaryTipType() const = 0;

    void OnPointerClick(const engine::PointerEvent& event) override;
    const std::type_info& DiaryTipType() const override { return GetDiaryTipType(); }
    engine::Ref<engine::Node> TipRectTransformArea() const override { return tipRectTransformArea; }
    engine::Ref<engine::Node> SpawnLayer() const override { return spawnLayer; }

protected:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnDisable() override;

    void SetLook(const core::GameConfiguration& configuration, const engine::Sprite& background,
                 const engine::Sprite& decoration, engine::Color textColor);
    void ShowState(const AbstractDiaryTaskInfo& task);
    engine::Routine PlayCheckMarkAnimationIfNeeded(std::shared_ptr<AbstractDiaryTaskInfo> task);

    engine::Ref<engine::Text> taskText;

private:
    engine::Ref<engine::Image> panelBg;
    engine::Ref<engine::Image> checkMarkIcon;
    engine::Ref<TaskPanelPriseView> priseView;
    engine::Ref<engine::Image> decorator;  // A layout may leave it out.
    engine::Ref<engine::Node> tipRectTransformArea;
    engine::Ref<engine::Node> spawnLayer;

    core::Wobble wobble;
    float checkMarkAnimationDuration = 1;
    float checkMarkAnimationStartScale = 2;
    engine::Ease checkMarkAnimationEase = engine::Ease::InBack;
    engine::Tween checkmarkAnimation;
    engine::Tween clickAnimation;
};

template <class Task>
class AbstractDiaryTaskPanelOf : public AbstractDiaryTaskPanel {
public:
    // Only a panel that is shown has one.
    Task& TaskSave() const { return *task; }

    // Throws std::invalid_argument for an unknown sub-type.
    virtual void UpdateView(std::shared_ptr<Task> shown) {
        task = std::move(shown);
        ShowState(*task);
    }

    void ShowTaskOf(const DiaryTasksInfo& diary) override {
        const auto found = diary.GetAnyTaskOfType<Task>();
        SetActive(found != nullptr);
        if (found) {
            UpdateView(found);
        }
    }

    engine::Routine PlayAnyProgressAnimationIfNeeded() override { return PlayCheckMarkAnimationIfNeeded(task); }

private:
    std::shared_ptr<Task> task;
};

}  // namespace progression
