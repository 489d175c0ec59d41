/*
 * Runs one place of the cabinet, which is either empty or holds a doll. Init gives it its id,
 * state and record, SetState switches what is visible, and ShowDoll fills in the picture, names
 * and badges from DollData. Creating and editing both pass through WaitForInitCategoriesFinished
 * to OpenEditor, and SetDollData stores the result in the record. The press handlers note when a
 * press began, from which OnUpdate tells a long press that offers deletion and OnDollClick a tap.
 */
#include "dressup/cabinet/DollPlace.h"

#include <algorithm>
#include <stdexcept>

#include "contests/weekly/ContestManager.h"
#include "contests/weekly/SendDollToContestWindow.h"
#include "core/audio/AudioManager.h"
#include "core/behaviours/Clickable.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/DollData.h"
#include "core/windows/InfoWindowHandler.h"
#include "dressup/cabinet/CabinetManager.h"
#include "dressup/cabinet/CreateDollInPlaceButton.h"
#include "dressup/cabinet/DollPreview.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/async/Time.h"
#include "engine/data/Random.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/diary/DiaryTasksWindow.h"

namespace dressup {

using core::DebugLog;
using core::Game;
using engine::Image;
using engine::Text;
using engine::Time;

ENGINE_COMPONENT(DollPlace);

namespace {

// Widens the panel behind a text until the text shows whole at its full size, or as far as the panel may grow.
void FitPanelToText(engine::Node& panel, const Text& text, float narrowest, float widest) {
    // The frame is what the panel adds around its text. A panel of 200 with a text area of 160 has
    // a frame of 40, so a text that needs 230 asks for 270, and gets 260 if that is the widest
    // allowed.
    const float frame = panel.Size().x - text.GetNode().Size().x;
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow. A widest of 0 therefore means a fixed width.
    const float width = std::clamp(text.PreferredWidth() + frame, narrowest, std::max(narrowest, widest));
    panel.SetSizeDelta({width, panel.SizeDelta().y});
}

// A configuration that names no picture leaves the layout's.
void Restyle(const engine::Ref<Image>& image, const engine::Sprite& sprite) {
    if (image && sprite) {
        image->SetSprite(sprite);
    }
}

}  // namespace

void DollPlace::Configure(engine::Settings& settings) {
    settings.Read("timeToShowDelete", timeToShowDelete);
    settings.Read("maxTimeToRegisterClick", maxTimeToRegisterClick);
    settings.Read("pastels", pastels);
    settings.Read("widestName", widestName);
    settings.Read("widestPetName", widestPetName);
}

void DollPlace::OnBind() {
    dollPreview = Require<DollPreview>("dollPreview");
    createButton = Require<CreateDollInPlaceButton>("createButton");
    createButtonImage = Require<Image>("createButtonImage");
    emptyBox = Require("emptyBox");
    deleteButton = Require<core::Clickable>("deleteButton");
    deleteButtonImage = Require<Image>("deleteButton");
    tooManyDollsText = Require<Text>("tooManyDollsText");
    letterImage = Require<Image>("letterImage");
    petMoodImage = Require<Image>("petMoodImage");
    garbageImage = Require<Image>("garbageImage");
    miniGameImage = Require<Image>("miniGameImage");

    diaryInfoParent = Require<engine::Button>("diaryInfo");
    diaryProgressBar = Require<engine::Slider>("diaryProgressBar");
    diaryProgressBarBg = Require<Image>("diaryProgressBar");
    diaryProgressBarFill = Require<Image>("diaryProgressBar/fill");
    diaryProgressBarText = Require<Text>("diaryProgressBarText");
    progressBarCheckMark = Require<Image>("progressBarCheckMark");
    diaryIcon = Require<Image>("diaryIcon");

    dollNamePanel = Require("dollNamePanel");
    // Read before ArrangeNames first resizes the panels, so this and petNameWidth are the widths
    // drawn in the layout, which later serve as the lower limits.
    nameWidth = dollNamePanel->SizeDelta().x;
    dollNameText = Require<Text>("dollNameText");
    petNamePanel = Require("petNamePanel");
    petNameWidth = petNamePanel->SizeDelta().x;
    petNameText = Require<Text>("petNameText");
}

void DollPlace::OnCreate() {
    SetConfiguration(core::Configuration());
    diaryInfoParent->onClick.Subscribe(this, &DollPlace::OnDiaryInfoClicked);
}

void DollPlace::Init(int placeId, DollPlaceState state, std::shared_ptr<core::DollData> dollData) {
    id = placeId;
    // Needs the id set above, which picks the colours.
    Paint();
    SetState(state);
    deleteButton->SetActive(false);
    createButton->clickable->OnClick = [this] { OnCreateClick(); };
    deleteButton->OnClick = [this] { OnDeleteClick(); };
    if (!HoldsDoll()) {
        return;
    }
    if (!dollData) {
        throw std::invalid_argument("empty doll parameter");
    }
    DollData = std::move(dollData);
    ShowDoll();
}

void DollPlace::Paint() {
    if (!pastels.empty()) {
        // The pairs repeat along the places: with five pairs, place 7 takes pair 2. The first
        // colour is for the cover and the second for the inside, and a pair with fewer than two
        // colours throws.
        const auto& colors = pastels[id % pastels.size()];
        Require<Image>("boxCover")->SetColor(colors.at(0));
        Require<Image>("boxInside")->SetColor(colors.at(1));
    }
}

void DollPlace::SetState(DollPlaceState value) {
    // Set before anything else, because HoldsDoll, on which all the steps below depend, reads it.
    _state = value;
    emptyBox->SetActive(!HoldsDoll());
    createButton->SetActive(!HoldsDoll());
    dollPreview->SetActive(HoldsDoll());
    dollNamePanel->SetActive(HoldsDoll());
    ArrangeNames();
    if (!HoldsDoll()) {
        dollPreview->SetSprite({});
        deleteButton->SetActive(false);
        ShowLetter(false);
        ShowPetMood({});
        ShowGarbage(false);
        SetMiniGamePreviewActive(false);
        UpdateDiaryProgressBar();
    }
}

void DollPlace::ArrangeNames() {
    const bool hasPet = HoldsDoll() && DollEditorManager::PetExists(DollData.get());
    petNamePanel->SetActive(hasPet);
    FitPanelToText(*dollNamePanel, *dollNameText, nameWidth, widestName);
    if (hasPet) {
        FitPanelToText(*petNamePanel, *petNameText, petNameWidth, widestPetName);
    }
}

void DollPlace::SetDollData(const core::DollData& dollData, const engine::Sprite& dollSprite) {
    if (!DollData) {
        DollData = std::make_shared<core::DollData>();
        // The place and the save share one object, so the Set below, and later ones, change the
        // saved doll without adding it again.
        Game().saveData.dolls.push_back(DollData);
    }
    DollData->Set(dollData);
    // Done after Set, so that a picture given here wins over whatever Set left in the record.
    if (dollSprite) {
        DollData->sprite = dollSprite;
    }
}

void DollPlace::UpdateDoll() {
    if (DollData) {
        ShowDoll();
        // Counted afresh, as this doll's pet may hold its token already.
        Editor().CheckPetDolls();
    }
}

// Needs a record: Init and UpdateDoll check for one before they call this.
void DollPlace::ShowDoll() {
    dollPreview->SetSprite(DollData->sprite);
    dollNameText->SetText(DollData->dollname);
    petNameText->SetText(DollData->petname);
    DollEditorManager& editor = Editor();
    editor.CheckPetOnStart(*this, false);
    editor.CheckGarbageOnPreview(*this);
    editor.CheckMiniGameOnPreview(*this);
    // Comes after the names are set, since the panels are measured against them. The sizes that
    // SetState worked out may belong to earlier names.
    ArrangeNames();
    UpdateDiaryProgressBar();
}

void DollPlace::UpdateDiaryProgressBar() {
    // The second test matters for a new doll: the state already says HasDoll while there is no
    // record yet, and so no id to look up tasks with.
    if (!HoldsDoll() || !DollData) {
        diaryInfoParent->SetActive(false);
        return;
    }
    const progression::DiaryTasksInfo& tasks = Game().diaryTasksManager->GetTasksInfo(DollData->id);
    diaryInfoParent->SetActive(!tasks.IsAllTaskCompleted());
    if (!tasks.IsAllTaskCompleted()) {
        const int completed = tasks.GetCompleteTasksCount();
        const std::size_t total = tasks.tasksInfos.size();
        // The casts avoid a whole-number division, which would give 0 for any unfinished diary.
        // With 3 tasks of 5 done the bar stands at 0.6 and the text reads 3/5.
        diaryProgressBar->SetValue(static_cast<float>(completed) / static_cast<float>(total));
        progressBarCheckMark->SetActive(false);
        diaryProgressBarText->SetText(fmt::format("{0}/{1}", completed, total));
    }
}

engine::Sprite DollPlace::GetPreviewSprite() const {
    return dollPreview->GetSprite();
}

void DollPlace::PreparePreview() const {
    dollPreview->Prepare();
}

void DollPlace::ShowLetter(bool show) {
    letterImage->SetActive(show);
}

void DollPlace::ShowPetMood(const engine::Sprite& petMoodSprtie) {
    // The parent is switched rather than the image, so whatever surrounds the mood picture goes
    // with it. An empty sprite hides both.
    petMoodImage->GetNode().Parent()->SetActive(static_cast<bool>(petMoodSprtie));
    petMoodImage->SetSprite(petMoodSprtie);
}

void DollPlace::ShowGarbage(bool show) {
    // Picks afresh on every call that shows it, so a repeated call may change the picture.
    if (show) {
        garbageImage->SetSprite(engine::Random::Pick(core::Configuration().garbageSprites));
    }
    garbageImage->SetActive(show);
}

void DollPlace::SetMiniGamePreviewActive(bool isActive) {
    Restyle(miniGameImage, core::Configuration().beautyBoxSmall);
    miniGameImage->SetActive(isActive);
}

void DollPlace::OnCreateClick() {
    DebugLog::Log("OnCreateClick1");
    if (Game().Frozen()) {
        return;
    }
    DebugLog::Log("OnCreateClick2");
    StartRoutine(CreateDoll());
    Game().audioManager->PlayPop();
}

engine::Routine DollPlace::CreateDoll() {
    if (HoldsDoll()) {
        co_return;
    }
    // SetState leaves DollData alone when a place empties, so an old record may still be here.
    // Dropping it makes the editor start with none and makes SetDollData create a new record
    // instead of overwriting the old one.
    DollData = nullptr;
    co_await WaitForInitCategoriesFinished(true);
    // The wait above has already switched the place to HasDoll and opened the editor. While
    // DollData is still null, this keeps the diary hidden.
    UpdateDiaryProgressBar();
    Game().cabinetManager->UpdateCabinet();
}

void DollPlace::EditDoll() {
    if (HoldsDoll()) {
        Game().audioManager->PlayPop();
        StartRoutine(WaitForInitCategoriesFinished(false));
    }
}

// With the catalogue ready this does not wait at all.
engine::Routine DollPlace::WaitForInitCategoriesFinished(bool newDoll) {
    co_await Game().cabinetManager->WaitForInitCategoriesFinished();
    // Set only after the wait, so an empty place keeps its create button until the editor can
    // open. For an edit the state is HasDoll already.
    SetState(DollPlaceState::HasDoll);
    OpenEditor(newDoll);
}

void DollPlace::OpenEditor(bool newDoll) {
    // An offer to delete another doll is not left waiting for the player's return.
    Game().cabinetManager->OnClick.Raise({});
    Game().ShowDollEditor(true);
    Editor().Load(this, DollData.get(), newDoll, false);
    Game().ShowCabinet(false);
}

void DollPlace::OnDeleteClick() {
    if (!HoldsDoll()) {
        return;
    }
    HideDeleteButton();
    Game().audioManager->PlayPop();
    // Stays set while the question is open. Both answers clear it, DeleteDoll for yes and keep for
    // no or cancel, so another way out of the box would have to clear it too.
    Game().noSound = true;

    const auto remove = [place = engine::Ref<DollPlace>(this)] { place->DeleteDoll(); };
    const auto keep = [] {
        Game().noSound = false;
        Game().audioManager->PlayPop();
    };
    using Box = core::InfoWindowHandler;
    // The box counts a no as cancelling too.
    Game().infoWindowHandler->ShowWindow(core::LocalizationManager::GetTextByKey("key.remove_question"),
                                         Box::OPTION_YES | Box::OPTION_NO | Box::OPTION_CANCEL, remove, {}, keep);
}

void DollPlace::DeleteDoll() {
    Game().noSound = false;
    Game().cabinetManager->RemoveDollFromPlace(*this);
    // Matches by id and not by pointer, so every record with this place's id goes. Saving comes
    // last, so that the file is written without the doll.
    std::erase_if(Game().saveData.dolls, [this](const auto& doll) { return doll->id == id; });
    Game().Save();
}

// The parameter is there to fit the cabinet's OnClick, which passes the pressed preview or
// nothing. Its default lets OnDeleteClick call this directly.
void DollPlace::HideDeleteButton(engine::Ref<DollPreview> /*doll*/) {
    DebugLog::Log("HideDeleteButton");
    deleteButton->SetActive(false);
    // Pairs with the Subscribe in OnUpdate, so that a subscription lasts only as long as the offer
    // it serves.
    Game().cabinetManager->OnClick.Unsubscribe(this);
}

void DollPlace::OnDiaryInfoClicked() {
    if (HoldsDoll()) {
        Game().audioManager->PlayPop();
        Game().dairyTasksWindow->Show(id);
        // Looking into a diary renews it when it is due.
        UpdateDiaryProgressBar();
    }
}

void DollPlace::OnDollPointerDown() {
    DebugLog::Log("OnDollPointerDown");
    mouseDownStartTime = Time::SinceStart();
    mouseDown = true;
}

void DollPlace::OnDollPointerUp() {
    DebugLog::Log("OnDollPointerUp");
    mouseDown = false;
}

void DollPlace::OnDollPointerExit() {
    DebugLog::Log("OnDollPointerExit");
    mouseDown = false;
}

void DollPlace::OnUpdate() {
    const bool heldLong = mouseDown && Time::SinceStart() > mouseDownStartTime + timeToShowDelete;
    // Once the button is active the last test fails, so a press held on for many frames subscribes
    // once. A drag is not taken for a long press.
    if (heldLong && HoldsDoll() && !dollPreview->Dragging() && !deleteButton->ActiveSelf()) {
        deleteButton->SetActive(true);
        Game().cabinetManager->OnClick.Subscribe(this, &DollPlace::HideDeleteButton);
        DebugLog::Log("add HideDeleteButton");
    }
}

void DollPlace::OnDollClick() {
    DebugLog::Log("OnDollClick1");
    // Counted from the press. With both limits at 0.5 seconds, a tap of 0.3 opens the editor, and
    // one of 0.6 has brought up the delete button and is dropped here. If timeToShowDelete were
    // the shorter limit, one press could do both.
    if (Time::SinceStart() >= mouseDownStartTime + maxTimeToRegisterClick) {
        return;
    }
    // Reads and clears the flag in one step, so a single tap chooses the doll for the contest and
    // the next one edits again. A press that is too long returns earlier and leaves the choice
    // pending.
    if (std::exchange(Game().contestManager->ChooseClicked, false)) {
        Game().audioManager->PlayPop();
        Game().sendDollToContestWindow->DollPlace = this;
        Game().sendDollToContestWindow->Show();
        return;
    }
    DebugLog::Log("OnDollClick2");
    EditDoll();
}

// Pictures missing from the configuration keep the layout's, but the text colours are replaced in
// any case. Without a diary configuration the diary parts stay as they are.
void DollPlace::SetConfiguration(const core::GameConfiguration& configuration) {
    Restyle(createButtonImage, configuration.buttonNew);
    Restyle(deleteButtonImage, configuration.buttonDelete);
    Restyle(letterImage, configuration.iconMail);
    Restyle(dollNamePanel->Get<Image>(), configuration.dollNameBG);
    Restyle(petNamePanel->Get<Image>(), configuration.petNameBG);
    tooManyDollsText->SetColor(configuration.additionalDarkColor);
    dollNameText->SetColor(configuration.cabinetModeNameColor);
    petNameText->SetColor(configuration.cabinetModeNameColor);
    if (const auto& diary = configuration.diaryConfiguration) {
        Restyle(diaryProgressBarBg, diary->progressBarBgInMainMenu);
        Restyle(diaryProgressBarFill, diary->progressBarFillInMainMenu);
        Restyle(progressBarCheckMark, diary->checkmark);
        Restyle(diaryIcon, diary->openDiaryBtn);
    }
}

void DollPlace::FillConfiguration(core::GameConfiguration& configuration) const {
    configuration.buttonNew = createButtonImage->GetSprite();
    configuration.buttonDelete = deleteButtonImage->GetSprite();
    configuration.baseTextColor = tooManyDollsText->Color();
}

}  // namespace dressup
