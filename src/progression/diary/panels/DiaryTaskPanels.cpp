/*
 * Turns each class of diary task into its panel: text, picture and tip. The FaceOf overloads map a
 * task to a TaskFace, from which both UpdateView and GetDiaryTipType draw, so the note and its tip
 * follow the same choice. Each UpdateView first calls the base, which stores the task that
 * TaskSave returns, and then fills in the rest. The progress panel also has a bar, which rests at
 * the steps already seen until PlayAnyProgressAnimationIfNeeded moves it.
 */
#include "progression/diary/panels/DiaryTaskPanels.h"

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/tips/DiaryTips.h"
#include "progression/tags/ItemTagsManager.h"

namespace progression {
namespace {

using core::Game;
using engine::Image;
using Look = DiaryReSkinConfiguration;

// How a sub-type of task is presented.
struct TaskFace {
    std::string textKey;
    // Refers to a typeid result, which lasts until the program ends, so it may be returned from a
    // temporary TaskFace.
    const std::type_info& tip;
    // Points to a member, not to a sprite, so Icon reads it from the configuration in use at the
    // time of the call. The preview and tag faces leave it null, and for them Icon must not be
    // called.
    engine::Sprite Look::* icon = nullptr;

    std::string Text() const { return core::LocalizationManager::GetTextByKey(textKey); }
    const engine::Sprite& Icon() const { return *core::Configuration().diaryConfiguration.*icon; }
};

// As it never returns, the FaceOf functions need no value after their switch.
[[noreturn]] void ThrowUnknownSubType() {
    throw std::invalid_argument("taskType");
}

TaskFace FaceOf(const DiarySimpleTaskInfo& task) {
    // Without a default, the compiler can warn of an enumerator that has no case. A value outside
    // them still reaches the throw below.
    switch (task.taskType) {
        case DiarySimpleTaskType::SendDollToContest:
            return {"key.dairy_task.send_doll_to_contest", typeid(SendDollToContestTip), &Look::contestIcon};
        case DiarySimpleTaskType::PetThePet:
            return {"key.dairy_task.cuddle_pet", typeid(PetThePetTip), &Look::petIcon};
        case DiarySimpleTaskType::MakePhoto:
            return {"key.dairy_task.create_new_look", typeid(MakePhotoTip), &Look::outfitIcon};
    }
    ThrowUnknownSubType();
}

TaskFace FaceOf(const DiaryTaskWithProgressInfo& task) {
    switch (task.taskType) {
        case DiaryTaskWithProgressType::RemoveTheTrash:
            return {"key.dairy_task.remove_trash_n_times", typeid(RemoveTheTrashTip), &Look::removeTrashIcon};
        case DiaryTaskWithProgressType::PlaySpaMiniGame:
            return {"key.dairy_task.play_spa_n_times", typeid(PlaySpaMiniGameTip), &Look::spaMiniGameIcon};
        case DiaryTaskWithProgressType::PaintItemToTargetColor:
            // Each colour has a text key of its own: an id of "red" would give
            // "key.dairy_task.paint_item_n_times.red".
            return {"key.dairy_task.paint_item_n_times." + task.Color().id, typeid(PaintItemToTargetColorTip),
                    &Look::brushIcon};
    }
    ThrowUnknownSubType();
}

// These faces carry no icon, as the panel shows the picture of the task's item instead.
TaskFace FaceOf(const DiaryTaskWithItemPreviewInfo& task) {
    switch (task.taskType) {
        case DiaryTaskWithItemPreviewType::FeedPetWithTargetFood:
            return {"key.dairy_task.feed_with_target_food", typeid(FeedPetWithTargetFoodTip)};
        case DiaryTaskWithItemPreviewType::CreateDollLookWithTargetCloth:
            return {"key.dairy_task.wear_target_item", typeid(CreateDollLookWithTargetClothTip)};
        case DiaryTaskWithItemPreviewType::CreatePetLookWithTargetCloth:
            return {"key.dairy_task.wear_target_item_to_pet", typeid(CreatePetLookWithTargetClothTip)};
        case DiaryTaskWithItemPreviewType::CreateLookOnTargetPet:
            return {"key.dairy_task.wear_target_pet", typeid(CreateLookOnTargetPetTip)};
    }
    ThrowUnknownSubType();
}

// The tag's id goes straight into the text key, so an unknown one is rejected here, where the
// other overloads rely on their switch.
TaskFace FaceOf(const DiaryTaskWithTagInfo& task) {
    if (!task.IsKnown()) {
        ThrowUnknownSubType();
    }
    return {"key.dairy_task.tag." + task.TagId(), typeid(CreateLookWithTargetTagItemTip)};
}

}  // namespace

ENGINE_COMPONENT(DiarySimpleTaskPanel);

void DiarySimpleTaskPanel::OnBind() {
    AbstractDiaryTaskPanel::OnBind();
    icon = Require<Image>("icon");
}

void DiarySimpleTaskPanel::SetConfiguration(const core::GameConfiguration& configuration) {
    const Look& look = *configuration.diaryConfiguration;
    SetLook(configuration, look.simpleTaskPanel, look.decorator2, look.simpleTaskPanelTextColor);
}

void DiarySimpleTaskPanel::UpdateView(std::shared_ptr<DiarySimpleTaskInfo> shown) {
    // The base takes over the pointer, so the task is read through TaskSave from here on and no
    // longer through shown.
    AbstractDiaryTaskPanelOf::UpdateView(std::move(shown));
    const TaskFace face = FaceOf(TaskSave());
    taskText->SetText(face.Text());
    icon->SetSprite(face.Icon());
}

const std::type_info& DiarySimpleTaskPanel::GetDiaryTipType() const {
    return FaceOf(TaskSave()).tip;
}

ENGINE_COMPONENT(DiaryTaskWithProgressPanel);

void DiaryTaskWithProgressPanel::Configure(engine::Settings& settings) {
    AbstractDiaryTaskPanel::Configure(settings);
    settings.Read("progressBarAnimationDuration", progressBarAnimationDuration);
    settings.Read("progressBarAnimationEase", progressBarAnimationEase);
}

void DiaryTaskWithProgressPanel::OnBind() {
    AbstractDiaryTaskPanel::OnBind();
    icon = Require<Image>("icon");
    iconTopLayer = Require<Image>("iconTopLayer");
    progressBarText = Require<engine::Text>("progressBarText");
    // The slider and its background image are two components of the same node.
    progressBar = Require<engine::Slider>("progressBar");
    progressBarBg = Require<Image>("progressBar");
    progressBarFill = Require<Image>("progressBar/fill");
}

void DiaryTaskWithProgressPanel::SetConfiguration(const core::GameConfiguration& configuration) {
    const Look& look = *configuration.diaryConfiguration;
    SetLook(configuration, look.progressTaskPanel, look.decorator3, look.progressTaskPanelTextColor);
    iconTopLayer->SetSprite(look.brushColorIcon);
    progressBarBg->SetSprite(look.progressBarBgInDiary);
    progressBarFill->SetSprite(look.progressBarFillInDiary);
}

void DiaryTaskWithProgressPanel::UpdateView(std::shared_ptr<DiaryTaskWithProgressInfo> shown) {
    AbstractDiaryTaskPanelOf::UpdateView(std::move(shown));
    const DiaryTaskWithProgressInfo& progress = TaskSave();
    const TaskFace face = FaceOf(progress);
    // The text may come from the server, so it is never used as a format.
    taskText->SetText(engine::ReplaceAll(face.Text(), "{0}", std::to_string(progress.MaxSteps())));
    icon->SetSprite(face.Icon());
    // The tinted layer belongs to painting tasks alone and takes the colour asked for.
    iconTopLayer->SetActive(progress.taskType == DiaryTaskWithProgressType::PaintItemToTargetColor);
    iconTopLayer->SetColor(progress.Color().color);
    // Starts where the player last saw it; the steps since then are left to the animation.
    ShowSteps(progress.LastStepsCompletedSeen());
}

// The bar's filled share, such as 0.4 for 2 of 5 steps. The casts avoid integer division, and a
// goal below 1 counts as 1, so nothing is divided by zero.
float DiaryTaskWithProgressPanel::ShareOf(int steps) const {
    return static_cast<float>(steps) / static_cast<float>(std::max(TaskSave().MaxSteps(), 1));
}

void DiaryTaskWithProgressPanel::ShowSteps(int steps) {
    // A running tween would move the slider away from the value set below.
    progressBarAnimation.Kill();
    progressBarText->SetText(fmt::format("{0}/{1}", steps, TaskSave().MaxSteps()));
    progressBar->SetValue(ShareOf(steps));
}

// The bar is awaited first, so the check mark lands only once the last step has filled it.
engine::Routine DiaryTaskWithProgressPanel::PlayAnyProgressAnimationIfNeeded() {
    co_await PlayProgressBarAnimationIfNeeded();
    co_await AbstractDiaryTaskPanelOf::PlayAnyProgressAnimationIfNeeded();
}

// With 1 of 5 steps seen and 3 done, the bar starts at 0.2 under "1/5" and slides to 0.6. Only
// then does the text become "3/5" and the progress count as seen. TaskSave is read again after the
// wait, so the routine must not go on once the panel has another task; DiaryTasksWindow stops the
// old run when it shows a diary.
engine::Routine DiaryTaskWithProgressPanel::PlayProgressBarAnimationIfNeeded() {
    if (!TaskSave().NeedProgressBarAnimation()) {
        co_return;
    }
    Game().audioManager->PlayWinSound();
    ShowSteps(TaskSave().LastStepsCompletedSeen());
    progressBarAnimation = engine::TweenProperty(progressBar, &engine::Slider::Value, &engine::Slider::SetValue,
                                                 ShareOf(TaskSave().StepsCompleted()), progressBarAnimationDuration)
                               .SetEase(progressBarAnimationEase);
    co_await progressBarAnimation;
    ShowSteps(TaskSave().StepsCompleted());
    TaskSave().SetProgressBarProgressSeen();
}

const std::type_info& DiaryTaskWithProgressPanel::GetDiaryTipType() const {
    return FaceOf(TaskSave()).tip;
}

ENGINE_COMPONENT(DiaryTaskWithPreviewPanel);

void DiaryTaskWithPreviewPanel::OnBind() {
    AbstractDiaryTaskPanel::OnBind();
    itemPreview = Require<Image>("icon");
}

void DiaryTaskWithPreviewPanel::SetConfiguration(const core::GameConfiguration& configuration) {
    const Look& look = *configuration.diaryConfiguration;
    SetLook(configuration, look.previewTaskPanel, look.decorator5, look.previewTaskPanelTextColor);
}

void DiaryTaskWithPreviewPanel::UpdateView(std::shared_ptr<DiaryTaskWithItemPreviewInfo> shown) {
    AbstractDiaryTaskPanelOf::UpdateView(std::move(shown));
    taskText->SetText(FaceOf(TaskSave()).Text());
    const std::string& itemName = TaskSave().TargetItemName();
    itemPreview->SetSprite(dressup::SmallPictureOf(itemName));
    // A missing picture is logged, and the panel stays up with its text.
    if (!itemPreview->GetSprite()) {
        core::DebugLog::LogError(itemName + " not found");
    }
}

const std::type_info& DiaryTaskWithPreviewPanel::GetDiaryTipType() const {
    return FaceOf(TaskSave()).tip;
}

ENGINE_COMPONENT(DiaryTaskWithTagPanel);

void DiaryTaskWithTagPanel::OnBind() {
    AbstractDiaryTaskPanel::OnBind();
    tagIcon = Require<Image>("icon");
}

void DiaryTaskWithTagPanel::SetConfiguration(const core::GameConfiguration& configuration) {
    const Look& look = *configuration.diaryConfiguration;
    SetLook(configuration, look.tagTaskPanel, look.decorator1, look.tagTaskPanelTextColor);
}

void DiaryTaskWithTagPanel::UpdateView(std::shared_ptr<DiaryTaskWithTagInfo> shown) {
    AbstractDiaryTaskPanelOf::UpdateView(std::move(shown));
    taskText->SetText(FaceOf(TaskSave()).Text());
    const ItemTagInfo* tag = Game().tagsManager->GetTagInfo(TaskSave().TagId());
    // The text above does not need this entry, so a tag that the manager does not find costs only
    // the icon.
    tagIcon->SetActive(tag != nullptr);
    if (tag) {
        tagIcon->SetSprite(tag->tagIcon);
    }
}

const std::type_info& DiaryTaskWithTagPanel::GetDiaryTipType() const {
    return FaceOf(TaskSave()).tip;
}

}  // namespace progression
