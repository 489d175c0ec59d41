/*
 * Carries a doll through the editor: copies her stored data into a working record, draws it, and
 * at the end stores or drops that copy. Load opens a visit and also redraws after an undo, while
 * Portray borrows the same drawing step for a preview. Done and Back both pass InterceptExit
 * first; Done stores and Back compares, asking if something differs. Each way out reaches
 * ReturnToCabinet through a queued action. The flag _newDoll decides whether dropping the changes
 * also removes the doll from her place.
 */
#include "dressup/editor/EditingFlow.h"

#include "contests/effects/DollEffectsManager.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/AdditionalDollData.h"
#include "core/records/ItemNames.h"
#include "core/windows/InfoWindowHandler.h"
#include "dressup/cabinet/CabinetManager.h"
#include "dressup/cabinet/DollPlace.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/controls/FeatureVariationsShower.h"
#include "dressup/doll/Doll.h"
#include "dressup/doll/DragableAndReturnable.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/editor/DoneButtonContainer.h"
#include "dressup/editor/EditorParts.h"
#include "engine/data/Log.h"
#include "engine/data/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Guard.h"
#include "engine/ui/Text.h"
#include "events/bridge/GameEventApiBridge.h"
#include "progression/diary/ButtonOpenDiaryWindow.h"
#include "progression/pets/NewPetCongratulationsWindow.h"

namespace dressup {

using core::DebugLog;
using core::Game;
using core::LocalizationManager;

namespace {

// How long the check mark shows while input is frozen.
constexpr float CHECK_MARK_SECONDS = 2;
constexpr std::string_view defaultBackgroundName = "bg_001";

}  // namespace

// Works on a clone, so edits reach the stored doll just through StoreInPlace. A null source starts
// a blank record under the place's id. With onScreen true, as in an undo, the steps that open a
// visit are skipped: names, tabs and pet care stay as they are.
void EditingFlow::Load(engine::Ref<DollPlace> place, const core::DollData* source, bool newDoll, bool onScreen) {
    _dollPlace = std::move(place);
    _newDoll = newDoll;
    parts.record = source ? source->Clone() : core::DollData();
    if (!source) {
        parts.record.Init();
        parts.record.id = _dollPlace->id;
    }

    if (!onScreen) {
        BeginVisit();
    }
    // Between BeginVisit and ShowLook on purpose: the names and the pet must be in the record
    // before it is drawn.
    GiveDefaultPet();
    ShowLook();
    if (!onScreen) {
        ArrangeRoom();
    }
    // Comes after the drawing, since dressing can switch the button on. It also hides the button
    // after each undo.
    editor.UndoButton->SetActive(false);
    editor.CheckPetCategoriesAvailability();
    if (!onScreen) {
        editor.ShowEventRewardItemsIfRequired();
    }
}

void EditingFlow::BeginVisit() {
    parts.care.OpenRecord(parts.record.id, _newDoll);
    parts.panels.ForgetLastDoll();
    editor.doneButtonContainer->StopAnimation();
    if (_newDoll) {
        parts.panels.ResetColourTool();
        parts.record.dollname = LocalizationManager::GetRandomName();
        parts.record.petname = LocalizationManager::GetRandomPetName();
    }
    editor.btnDiary->UpdateAttentionIcon();
}

// Runs on undo too, so an earlier record without a pet gets one before it is drawn.
void EditingFlow::GiveDefaultPet() {
    const core::GameConfiguration& configuration = core::Configuration();
    if (!parts.record.HavePet() &&
        engine::Contains(configuration.newDollConfiguration, configuration.petBodyCategory)) {
        parts.record.SetDefaultPet();
        Game().newPetCongratulationsWindow->Show(SmallPictureOf(configuration.freeFirstPetName));
    }
}

void EditingFlow::ShowLook() {
    core::DollData& record = parts.record;
    DebugLog::LogFormat("background.sprite exists {0}",
                        engine::FlagText(static_cast<bool>(editor.background->GetSprite())));
    parts.glitter.StopAll();
    editor.doll->Build(record);
    // The id is copied, so the argument does not refer to a field of the very record passed beside
    // it.
    editor.dollEffectsManager->ChangeEffect(record, std::string(record.effectId));
    editor.dollNameText->SetText(record.dollname);

    // Otherwise the last background would stay, be it another doll's or one just undone.
    const std::string background = core::WithoutVariation(record.GetValueByCategory(Doll::CATEGORY_BACKGROUND));
    // Covers both a record with no background and one whose item is unknown. The default is
    // selected with recorded false, so Finish does not write it down and it does not by itself
    // make Back see a difference.
    if (!editor.GetFeatureItem(Doll::CATEGORY_BACKGROUND, background)) {
        editor.SelectItem(Doll::CATEGORY_BACKGROUND, core::ItemIdOf(defaultBackgroundName), false, false);
        DebugLog::Log("!_dollPlace.DollData.HasCategory(''bg'')");
    }
}

void EditingFlow::ArrangeRoom() {
    editor.InitGarbage();
    editor.UpdateMiniGameButton();
    parts.tabs.ShowFirst();
    parts.care.ShowPet();
    editor.UpdateShowNewItemPopups();
}

void EditingFlow::Undo() {
    if (Game().Frozen()) {
        return;
    }
    const core::DollData earlier = parts.undo.Recall();
    // The local copy may be passed by address because Load clones it before returning.
    Load(_dollPlace, &earlier, _newDoll, true);
    parts.panels.FollowUndo();
    Game().audioManager->PlayUndoSound();
}

// The order counts, as ClosePalletes acts as well as answers. It is reached just when nothing is
// frozen or being dragged, and a press that closes a palette does not also leave the editor.
bool EditingFlow::InterceptExit() {
    return Game().Frozen() || DragableAndReturnable::Count() > 0 || editor.ClosePalletes();
}

void EditingFlow::Done() {
    if (InterceptExit()) {
        return;
    }
    // Storing comes first, so what follows works with the saved look.
    StoreInPlace();
    editor.CheckPetDolls();
    if (editor.HasAnyItemWithCurrentEventTag()) {
        Game().audioManager->PlayCurrentEventMarkerSound();
        Game().gameEventApiBridge->OnDressUpTaskComplete();
    }
    if (Game().noSound) {
        CompleteClose();
    } else {
        editor.StartRoutine(PlayCheckMark());
    }
}

void EditingFlow::ForcedSave() {
    // After this the doll is no longer new, so a later Discard keeps her in her place with what
    // was stored here.
    StoreInPlace();
    editor.UndoButton->SetActive(false);
}

DollScreenshot EditingFlow::Portray(const core::DollData& stored) {
    parts.record = stored.Clone();
    // Set before the drawing, so that Dresser leaves out sounds, diary, deliveries and daily
    // challenges.
    parts.portraying = true;
    editor.SetActive(true);
    DollScreenshot preview;
    engine::Guarded([&] {
        ShowLook();
        preview = parts.photographer.TakePreview();
    });
    editor.SetActive(false);
    // Reset outside the guarded block. Left on, it would make Dresser treat later taps as
    // untapped, without sounds or undo button.
    parts.portraying = false;
    return preview;
}

void EditingFlow::StoreInPlace() {
    _dollPlace->SetDollData(parts.record, editor.SaveDollSprite(std::to_string(parts.record.id)));
    _newDoll = false;
    // Saving follows SetDollData so that the new look is included.
    Game().Save();
    _dollPlace->UpdateDoll();
}

// Input stays frozen from here until the queued action runs, so Undo and InterceptExit ignore
// presses meanwhile. The wait is skipped if the editor is not active.
engine::Routine EditingFlow::PlayCheckMark() {
    editor.finishGlitter->SetActive(true);
    Game().SetFrozen(true);
    Game().audioManager->PlayCheckMark();
    if (editor.ActiveSelf()) {
        co_await engine::Seconds(CHECK_MARK_SECONDS);
    }
    editor.finishGlitter->SetActive(false);
    editor.Close();
    // Closing takes until the next frame, in which one more tap on done would count the look again.
    Game().actionsToInvoke.Enqueue(&editor, [] { Game().SetFrozen(false); });
}

void EditingFlow::Back() {
    // The window is checked first, so a press behind an open question neither closes a palette nor
    // asks again.
    if (Game().infoWindowHandler->IsShowing() || InterceptExit()) {
        return;
    }
    DebugLog::LogFormat("OnBackClick {0}", Game().cabinetManager->GetDollPlaceNumber());
    const std::string edited = parts.record.GetHashString();
    const std::string stored = _dollPlace->DollData ? _dollPlace->DollData->GetHashString() : std::string();
    // Contents are compared, not whether anything was tapped: a change that was taken back leaves
    // without a question.
    if (edited == stored) {
        Discard();
        return;
    }
    DebugLog::LogFormat("Doll needs saving after editing [{0}] [{1}]", parts.record.id, parts.record.id);
    DebugLog::Log("hashstring1: " + edited);
    DebugLog::Log("hashstring2: " + stored);
    AskToSave();
}

void EditingFlow::AskToSave() {
    using Options = core::InfoWindowOptions;
    const auto decline = [this] {
        // Read before Discard, which can remove the doll. The callbacks capture this object, so it
        // must outlive the window.
        const bool stored = !_newDoll;
        DebugLog::Log(stored ? fmt::format("Вышли не сохраняясь1. {}", parts.record.id)
                             : "Вышли не сохраняюсь. Новая кукла.");
        Discard();
        if (stored) {
            DebugLog::LogFormat("Вышли не сохраняясь2. {0}", parts.record.id);
        }
    };
    Game().infoWindowHandler->ShowWindow(
        LocalizationManager::GetTextByKey("key.do_you_want_to_save_the changes"),
        Options::OPTION_YES | Options::OPTION_NO | Options::OPTION_CANCEL, [this] { Done(); }, decline);
}

// A new doll has nothing stored to return to and leaves her place; another one is redrawn from the
// data that the place still holds.
void EditingFlow::Discard() {
    if (_newDoll) {
        editor.additionalDollData->lastHungerTimeCheck = 0;
        Game().cabinetManager->RemoveDollFromPlace(*_dollPlace);
    } else {
        _dollPlace->UpdateDoll();
    }
    CompleteClose();
}

void EditingFlow::CompleteClose() {
    Game().actionsToInvoke.Enqueue(&editor, [this] { ReturnToCabinet(); });
}

void EditingFlow::ReturnToCabinet() {
    editor.ShowColorPickTool(false, false);
    editor.featureVariationsShower->SetActive(false);
    // The place may be gone, inactive or without data here, for instance after Discard has removed
    // a new doll.
    if (_dollPlace && _dollPlace->ActiveSelf() && _dollPlace->DollData) {
        editor.CheckGarbageOnPreview(*_dollPlace);
        editor.CheckPetOnStart(*_dollPlace, false);
    }
    Game().ShowCabinet(true);
    Game().ShowDollEditor(false);
    Game().cabinetManager->UpdateCabinet();
    Game().cabinetManager->UpdateCrossPromo();
}

}  // namespace dressup
