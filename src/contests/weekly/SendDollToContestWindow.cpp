/*
 * Prepares a doll for the contest and submits it. Show takes the picture and the doll's data
 * through TakeDoll, then sets the toggle, the price and the effect preview to match the doll. The
 * toggle changes the effect while the window is open, and ChangeEffectInWindow passes each change
 * to both the send button and the preview. Send uploads the picture taken by Show, so it needs a
 * Show that succeeded before it.
 */
#include "contests/weekly/SendDollToContestWindow.h"

#include "contests/effects/DollEffectsManager.h"
#include "contests/weekly/ButtonSendToContest.h"
#include "contests/weekly/ContestEffect.h"
#include "contests/weekly/ContestManager.h"
#include "contests/weekly/ServerManager.h"
#include "core/audio/AudioManager.h"
#include "core/controls/EffectToggle.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/records/DollData.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "core/save/DollPreviews.h"
#include "dressup/cabinet/DollPlace.h"
#include "dressup/controls/FeatureItemButton.h"
#include "dressup/doll/Doll.h"
#include "dressup/doll/DragableAndReturnable.h"
#include "dressup/economy/MoneyPanel.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Files.h"
#include "engine/data/Substitute.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryTasksManager.h"

namespace contests {
namespace {

using core::Game;

// An id that FindEffect does not know counts as no effect, so it is neither sent nor priced as
// one.
std::string KnownEffect(const std::string& effectId) {
    return FindEffect(effectId) ? effectId : std::string();
}

void PayForTakingPart(int coins) {
    // With nothing to pay, the week is not marked as paid either.
    if (coins == 0) return;
    // The balance is read before the coins are added, because the animation is given the old
    // amount.
    const int before = Game().Money();
    Game().AddMoney(coins);
    Game().saveData.lastPaidForContestSendWeekId = Game().contestManager->WeekNumber;
    Game().moneyPanel->PlayGetCoinsAnimation(before);
}

void PutEffectOnEditedDoll(const std::string& effectId) {
    const dressup::DollEditorManager& editor = *Game().dollEditorManager;
    // Both sides are compared as known effects, so a doll with an unknown id already matches an
    // empty one and is left alone.
    if (!editor.ActiveSelf() || KnownEffect(editor.DollDataEditingRightNow().effectId) == effectId) return;
    const std::string name = core::ItemName(dressup::Doll::CATEGORY_EFFECTS, effectId.empty() ? "none" : effectId);
    // Selecting an effect that is still for sale would buy it unasked.
    const core::FeatureItem* item = editor.GetFeatureItem(name);
    if (item && item->accessType == core::FeatureItemAccessType::Diamonds && !editor.IsItemAvailableToPick(item)) {
        return;
    }
    if (const auto button = editor.GetFeatureButtonByName(name)) button->Select();
}

}  // namespace

ENGINE_COMPONENT(SendDollToContestWindow);

void SendDollToContestWindow::OnBind() {
    BaseWindow::OnBind();
    buttonSendToContest = Require<ButtonSendToContest>("buttonSendToContest");
    dollPreview = Require<engine::Image>("portraitImage");
    effectSpawn = Require<ContestEffect>("parentForEffect");
    effectToggle = Require<core::EffectToggle>("effectToggle");
    textSendCoinPrice = Require<engine::Text>("textSendCoinPrice");
}

void SendDollToContestWindow::OnEnable() {
    effectToggle->OnValueChanged.Subscribe(engine::Owner::WhileEnabled(this), [this](bool on) {
        PlayClickSoundMethod();
        OnEffectToggleChanged(on);
    });
}

void SendDollToContestWindow::Show() {
    // The drag is checked first because TakeDoll already replaces the picture and the doll data,
    // even when it then returns false.
    if (dressup::DragableAndReturnable::Count() > 0 || !TakeDoll()) return;
    const std::string effectId = KnownEffect(_targetDollData->effectId);
    effectToggle->SetValue(!effectId.empty());
    effectToggle->PlayAnimationClickOnMe();
    // Set after the toggle, so the doll's own effect replaces whatever a change of the toggle may
    // have picked.
    _currentEffectIdInWindow = effectId;
    UpdateTakePartPriceText(!effectId.empty());
    ChangeEffectInWindow(effectId);
    BaseWindow::Show();
}

bool SendDollToContestWindow::TakeDoll() {
    dressup::DollEditorManager& editor = *Game().dollEditorManager;
    if (editor.ActiveSelf()) {
        dressup::DollScreenshot screenshot = editor.CreateDollScreenshot();
        pngData = std::move(screenshot.png);
        dollPreview->SetSprite(std::move(screenshot.sprite));
        // A copy of the editor's data, so later edits do not alter the doll being sent. The doll
        // of DollPlace below is shared instead.
        _targetDollData = std::make_shared<core::DollData>(editor.DollDataEditingRightNow());
    } else if (DollPlace && DollPlace->DollData) {
        // A preview file that cannot be read gives an empty string, which fails the size check
        // below and keeps the window closed.
        pngData = engine::Files::Read(core::DollPreviews::PathOf(DollPlace->id)).value_or("");
        dollPreview->SetSprite(DollPlace->GetPreviewSprite());
        _targetDollData = DollPlace->DollData;
    } else {
        return false;
    }
    return pngData.size() >= ServerManager::SMALLEST_PICTURE_BYTES;
}

void SendDollToContestWindow::Hide() {
    DeleteCurrentEffect();
    BaseWindow::Hide();
}

void SendDollToContestWindow::OnEffectToggleChanged(bool on) {
    // Switching off keeps the last id in _currentEffectIdInWindow, so the next switching on
    // continues from there. If the manager offers no effect, the window acts as if the toggle were
    // off.
    const auto next = on ? EffectsManager()->GetNextEffectId(_currentEffectIdInWindow, false) : std::nullopt;
    if (next) _currentEffectIdInWindow = *next;
    UpdateTakePartPriceText(next.has_value());
    ChangeEffectInWindow(next.value_or(""));
}

int SendDollToContestWindow::GetTakePartPrice(bool withEffect) {
    const ContestManager& contest = *Game().contestManager;
    // Once week 12 is paid, the price is 0 for the rest of week 12 and is due again in week 13.
    if (Game().saveData.lastPaidForContestSendWeekId >= contest.WeekNumber) return 0;
    // The lower bound of 0 keeps a negative setting from taking coins away.
    return std::max(withEffect ? contest.contestData.takePartPriceWithEffect : contest.contestData.takePartPrice, 0);
}

void SendDollToContestWindow::UpdateTakePartPriceText(bool withEffect) {
    const int coins = GetTakePartPrice(withEffect);
    textSendCoinPrice->GetNode().Parent()->SetActive(coins > 0);
    textSendCoinPrice->SetText(
        engine::Substitute(core::LocalizationManager::GetTextByKey("key.get_coins_for_contestant_send"), coins));
}

void SendDollToContestWindow::ChangeEffectInWindow(const std::string& effectId) {
    buttonSendToContest->UpdateInfo(this, effectId);
    effectSpawn->Show(effectId);
}

void SendDollToContestWindow::DeleteCurrentEffect() {
    effectSpawn->Clear();
}

void SendDollToContestWindow::Send(std::string effectId) {
    effectId = KnownEffect(effectId);
    Game().audioManager->PlayMagicSpell();
    Game().serverManager->SendContestant(pngData, effectId);
    Game().contestManager->SetMyContestantPortraitImage(dollPreview->GetSprite());
    // The price is worked out before the week is marked as paid; afterwards it would be 0.
    PayForTakingPart(GetTakePartPrice(!effectId.empty()));
    PutEffectOnEditedDoll(effectId);
    // Saves after the payment and the effect change, so that the coins and the paid week are
    // stored together.
    Game().Save();
    Game().diaryTasksManager->OnSendDollToContest(*_targetDollData);
    // The editor's doll can be sent without any DollPlace being set.
    if (DollPlace) {
        DollPlace->UpdateDiaryProgressBar();
    }
    Hide();
}

}  // namespace contests
