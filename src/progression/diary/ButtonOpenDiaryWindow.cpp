/*
 * Opens the diary of the doll being edited and lights an icon while that doll's main prize is
 * waiting. The doll's id is not kept but asked of the editor at each click and each refresh, so
 * both follow a change of doll.
 */
#include "progression/diary/ButtonOpenDiaryWindow.h"

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/records/DollData.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/diary/DiaryTasksWindow.h"

namespace progression {
namespace {

using core::Game;

int EditedDollId() {
    return Game().dollEditorManager->DollDataEditingRightNow().id;
}

void OpenDiary() {
    Game().audioManager->PlayPop();
    Game().dairyTasksWindow->Show(EditedDollId());
}

}  // namespace

ENGINE_COMPONENT(ButtonOpenDiaryWindow);

void ButtonOpenDiaryWindow::OnBind() {
    button = Require<engine::Button>();
    btnImage = Require<engine::Image>();
    attentionIcon = Require<engine::Image>("attentionIcon");
}

// Enabling only subscribes and does not refresh the icon, so a switch to another doll needs its
// own call to UpdateAttentionIcon.
void ButtonOpenDiaryWindow::OnEnable() {
    const engine::Owner whileShown = engine::Owner::WhileEnabled(this);
    button->onClick.Subscribe(whileShown, OpenDiary);
    Game().diaryTasksManager->OnAnyTaskComplete.Subscribe(whileShown, [this] { UpdateAttentionIcon(); });
    Game().diaryTasksManager->OnMainPriseClaim.Subscribe(whileShown, [this] { UpdateAttentionIcon(); });
}

void ButtonOpenDiaryWindow::SetConfiguration(const core::GameConfiguration& configuration) {
    btnImage->SetSprite(configuration.diaryConfiguration->openDiaryBtn);
    attentionIcon->SetColor(configuration.newItemsNumberBubbleBGColor);
}

void ButtonOpenDiaryWindow::UpdateAttentionIcon() {
    const DiaryTasksInfo& diary = Game().diaryTasksManager->GetTasksInfo(EditedDollId());
    // Without the second test, a diary whose tasks are all done would keep the icon lit after its
    // prize was claimed.
    attentionIcon->SetActive(diary.IsAllTaskCompleted() && !diary.PriseForAllTasksClaimed());
}

}  // namespace progression
