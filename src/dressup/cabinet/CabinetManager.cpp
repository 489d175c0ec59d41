/*
 * Builds the wall of doll places and promotion tiles and keeps it in step with the save record.
 * Init settles the slot count and the buttons once; after that UpdateCabinet does the work, adding
 * places, shelves and layout in that order and then choosing what is visible. Deleting a doll goes
 * through the same path. Places and tiles are kept in lists of their own, and shelfObjects holds
 * both in the order in which they stand. Scrolling only runs the visibility step, and the event
 * buttons follow the signals of the game event bridge.
 */
#include "dressup/cabinet/CabinetManager.h"

#include <algorithm>

#include "ads/crosspromo/CrossPromoManager.h"
#include "ads/crosspromo/CrossPromoObject.h"
#include "contests/weekly/ContestManager.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/ApplicationExternalSettings.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/notifications/NotificationManager.h"
#include "core/records/DollData.h"
#include "core/save/DollPreviews.h"
#include "dressup/cabinet/CabinetFurniture.h"
#include "dressup/cabinet/CabinetScrollView.h"
#include "dressup/cabinet/DollPlace.h"
#include "dressup/cabinet/DollSlotsManager.h"
#include "dressup/cabinet/PlaceRules.h"
#include "dressup/cabinet/Shelf.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/bridge/GameEventApiBridge.h"
#include "events/bridge/OpenGameEventButtonContainer.h"
#include "platform/IDeviceSupport.h"
#include "platform/Services.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/pets/PetTokensWindow.h"

namespace dressup {

using core::Game;
using engine::Ref;
using PlaceState = DollPlace::DollPlaceState;

ENGINE_COMPONENT(CabinetManager);

namespace {

constexpr float CATALOGUE_CHECK_SECONDS = 0.1F;
// Ribbons and boards reach beyond their nodes, by less than this share of the view's height.
constexpr float OVERHANG = 0.05F;
// Previews are decoded when they are this share of it away.
constexpr float LOOK_AHEAD = 1;

// Dolls are looked up by id and not by position, since the record's list need not match the
// places. Null means that the place has no stored doll.
std::shared_ptr<core::DollData> StoredDoll(int id) {
    const auto& dolls = Game().saveData.dolls;
    const auto found = std::ranges::find(dolls, id, &core::DollData::id);
    return found == dolls.end() ? nullptr : *found;
}

void DealNextOffer(ads::CrossPromoObject& tile) {
    // Without offers the tile is left as it is, and no number is drawn from the promotion manager.
    if (const auto& offers = Game().crossPromoOffers; !offers.empty()) {
        tile.Prepare(offers.at(ads::CrossPromoManager::Instance().GetNextCrossPromoNumber()));
    }
}

void CancelPetNotifications(int dollId) {
    using Notification = core::ScheduledNotification;
    for (const int type :
         {Notification::PET_WANTS_TO_EAT_1, Notification::PET_WANTS_TO_EAT_2, Notification::PET_WANTS_TO_EAT_3}) {
        core::NotificationManager::CancelAllNotifcationsOfType(type, std::to_string(dollId));
    }
    // The schedule is saved once, after all three kinds of reminder are cancelled for this doll.
    core::NotificationManager::SaveScheduledNotifications();
}

}  // namespace

void CabinetManager::Configure(engine::Settings& settings) {
    settings.Read("shelfTemplate", shelfTemplate);
    settings.Read("dollPlaceTemplate", dollPlaceTemplate);
    settings.Read("crossPromoObjectTemplate", crossPromoObjectTemplate);
    settings.Read("maxFreeDollNumber", maxFreeDollNumber);
}

void CabinetManager::OnBind() {
    cabinetScrollView = Require<CabinetScrollView>("cabinetScrollView");
    furniture = Require<CabinetFurniture>("content");
    shelvesParent = Require("shelvesParent");
    dollsParent = Require("dollsParent");
    rayCastBlocker = Require("rayCastBlocker");
    blockerPreloader = Game().canvasRectTransform->Require("blockerPreloader");
    BindInterface(*Game().cabinetInterface);
}

void CabinetManager::BindInterface(const engine::Node& controls) {
    contestWindowButton = controls.Require("contestWindowButton");
    eventButtonContainer = controls.Require<events::OpenGameEventButtonContainer>("eventButtonContainer");
    btnSkipChallengeDay = controls.Require("btnSkipChallengeDay");
    btnChangeContestId = controls.Require("btnChangeContestId");
    btnDebugGEM = controls.Require("btnDebugGEM");
    btnGetFirstPlaceContestReward = controls.Require("btnGetFirstPlaceContestReward");
    btnGetFourthPlaceContestReward = controls.Require("btnGetFourthPlaceContestReward");
    logsSheet = controls.Require("logsSheet");
    tmpText = logsSheet->Require<engine::Text>("tmpText");
}

// An event may begin while the game is still loading, before the cabinet was ever shown.
void CabinetManager::OnCreate() {
    Game().gameEventApiBridge->OnEventBeginEvent.Subscribe(this, &CabinetManager::CreateEventButton);
    Game().gameEventApiBridge->OnUpdateEventButtonStateEvent.Subscribe(this, &CabinetManager::UpdateEventButton);
    cabinetScrollView->onValueChanged.Subscribe(this, [this](engine::Vec2 /*position*/) { UpdateVisibility(); });
    ConnectButtons(*Game().cabinetInterface);
}

void CabinetManager::ConnectButtons(const engine::Node& controls) {
    contestWindowButton->Require<engine::Button>()->onClick.Subscribe(this, [] {
        Game().audioManager->PlayPop();
        Game().contestManager->Show();
    });
    controls.Require<engine::Button>("btnToggleLogSheet")->onClick.Subscribe(this, &CabinetManager::ToggleLogSheet);
}

void CabinetManager::Init() {
    // A second call does nothing, so the slot count and the buttons are not reset later in the
    // game.
    if (std::exchange(_initialized, true)) {
        return;
    }
    for (const auto& button : {btnSkipChallengeDay, btnChangeContestId, btnDebugGEM, btnGetFirstPlaceContestReward,
                               btnGetFourthPlaceContestReward}) {
        button->SetActive(false);
    }
    contestWindowButton->SetActive(Game().contestIsEnabled);
    DollSlotsManager& slots = *Game().dollSlotsManager;
    // The count is only ever raised here. If 3 slots are unlocked and the stored dolls need 5
    // places, it becomes 5; if 7 are unlocked, it stays 7.
    slots.SetUnlockedDollSlotsCount(std::max(slots.UnlockedDollSlotsCount(), PlacesForDolls(Game().saveData)));
    Game().petTokensWindow->Init();
}

// The order matters. The number of shelves follows from the places and tiles, the layout needs the
// shelves, and visibility is judged by the positions that the layout has set.
void CabinetManager::UpdateCabinet() {
    UpdateSlots();
    OpenNextPlace();
    UpdateShelves();
    furniture->Arrange();
    UpdateVisibility();
    rayCastBlocker->SetActive(false);
    // The search for lost previews is started by the first update only, when the places for the
    // stored dolls have been made.
    if (!std::exchange(lostPreviewsSought, true)) {
        StartRoutine(RedrawLostPreviews());
    }
}

// One a frame, and only while the cabinet shows, so that neither the open editor nor the salon gets into a picture.
engine::Routine CabinetManager::RedrawLostPreviews() {
    const auto cabinetAlone = [this] {
        return ActiveSelf() && !Editor().ActiveSelf() && Editor().InitCategoriesFinished();
    };
    // The loop goes by index and reads the size anew each time, because dollPlaces may grow while
    // the routine waits; an iterator could be left dangling.
    for (std::size_t index = 0; index < dollPlaces.size(); ++index) {
        co_await engine::Until(cabinetAlone);
        const Ref<DollPlace> place = dollPlaces[index];
        // The record is checked after the wait, as the doll may have been deleted or given her
        // picture in the meantime.
        if (!place || !place->DollData || place->DollData->sprite) {
            continue;
        }
        const DollScreenshot preview = Editor().PortrayStoredDoll(*place->DollData);
        // When no picture comes back, nothing is written and the routine moves on to the next
        // place without trying again.
        if (preview.sprite) {
            core::DollPreviews::Write(place->DollData->id, preview.png);
            place->DollData->sprite = preview.sprite;
            place->UpdateDoll();
        }
        co_await engine::NextFrame();
    }
}

void CabinetManager::UpdateSlots() {
    // The target is what the stored dolls call for, capped by the settings. If they call for 14
    // places and the limit is 12, the loop below stops at 12.
    const int target = std::min(PlacesForDolls(Game().saveData), Game().settings->MaxDollSlotsCount());
    // Surplus places are left standing, so a deleted doll leaves an empty place and not a gap.
    if (GetDollPlaceNumber() >= target) {
        return;
    }
    // With no offers loaded the frequency is 0, whatever the promotion manager would say.
    const int frequency = Game().crossPromoOffers.empty() ? 0 : ads::CrossPromoManager::CabinetGridFrequency();
    while (GetDollPlaceNumber() < target) {
        // A tile lengthens shelfObjects but not dollPlaces, so it does not use up a place. The
        // next turn asks again with a count one higher, and IsTileDue must say no at some point or
        // the loop would not end.
        if (IsTileDue(static_cast<int>(shelfObjects.size()), frequency)) {
            CreateCrossPromo();
        } else {
            CreateDollPlace();
        }
    }
    // Reached only when places were added; an update that adds none has already returned.
    Editor().CheckPetDolls();
}

void CabinetManager::OpenNextPlace() {
    // Keeps a free place on offer: when all 4 places have dolls a fifth is opened, unless the
    // settings' limit is reached. Dolls are counted by the state of their place, so one still in
    // the editor counts too.
    if (GetDollNumber() < GetDollPlaceNumber() || GetDollPlaceNumber() >= Game().settings->MaxDollSlotsCount()) {
        return;
    }
    DollSlotsManager& slots = *Game().dollSlotsManager;
    slots.SetUnlockedDollSlotsCount(slots.UnlockedDollSlotsCount() + 1);
    // The new count is recorded as seen at the same moment as it is unlocked.
    Game().saveData.lastUnlockedDollSlotsCountSeen = slots.UnlockedDollSlotsCount();
    CreateDollPlace();
}

void CabinetManager::CreateDollPlace() {
    // The number of places so far becomes the new id. As places are appended and never taken out,
    // a place's id is also its index in dollPlaces, and it is the id under which its doll is
    // stored.
    const int id = GetDollPlaceNumber();
    const auto doll = StoredDoll(id);
    const auto place = dollPlaceTemplate.Instantiate<DollPlace>(dollsParent);
    place->GetNode().SetName("place" + std::to_string(id));
    dollPlaces.push_back(place);
    AddShelfObject(place);
    // This comes after AddShelfObject, which runs the general Init of a shelf object; here the
    // place gets its number, state and doll.
    place->Init(id, doll ? PlaceState::HasDoll : PlaceState::Empty, doll);
}

void CabinetManager::CreateCrossPromo() {
    const auto tile = crossPromoObjectTemplate.Instantiate<ads::CrossPromoObject>(dollsParent);
    tile->GetNode().SetName("tile" + std::to_string(crossPromoObjects.size()));
    crossPromoObjects.push_back(tile);
    AddShelfObject(tile);
    DealNextOffer(*tile);
}

// The furniture and shelfObjects are filled together, so an object has the same index in both.
// That index decides its shelf and half, so adding to or removing from just one of them would put
// them out of step.
void CabinetManager::AddShelfObject(Ref<ShelfObject> object) {
    object->Init();
    furniture->Add(object->RectTransform());
    shelfObjects.push_back(std::move(object));
}

void CabinetManager::UpdateShelves() {
    constexpr std::size_t PER_SHELF = CabinetFurniture::PER_SHELF;
    // Rounds up, so that an odd object gets a shelf too: 5 objects give (5 + 1) / 2 = 3 shelves.
    const std::size_t target = (shelfObjects.size() + PER_SHELF - 1) / PER_SHELF;
    for (; shelves.size() > target; shelves.pop_back()) {
        shelves.back()->GetNode().Destroy();
    }
    while (shelves.size() < target) {
        shelves.push_back(shelfTemplate.Instantiate<Shelf>(shelvesParent));
        // A new shelf is the lowest one and goes in as the first child, because
        // CabinetFurniture::Arrange takes the last child as the top row.
        shelves.back()->RectTransform().SetSiblingIndex(0);
    }
}

void CabinetManager::UpdateVisibility() {
    const engine::Rect viewport = cabinetScrollView->Viewport()->WorldRect();
    // The view is enlarged by OVERHANG on each side, so a viewport 1000 high also keeps what lies
    // up to 50 above or below it. Without this margin a ribbon or board would vanish while part of
    // it still showed.
    const auto view = engine::Rect::FromCenter(viewport.Center(), viewport.Size() * (1 + 2 * OVERHANG));
    for (const auto& shelf : shelves) {
        shelf->SetActive(shelf->RectTransform().WorldRect().Overlaps(view));
    }
    for (const auto& object : shelfObjects) {
        object->SetVisibility(object->RectTransform()->WorldRect().Overlaps(view));
    }
    // Previews are prepared over a wider area than the one shown: with a LOOK_AHEAD of 1 it is
    // three times the viewport, one full screen beyond each edge.
    const auto nearby = engine::Rect::FromCenter(viewport.Center(), viewport.Size() * (1 + 2 * LOOK_AHEAD));
    for (const auto& place : dollPlaces) {
        if (place->DollData && place->RectTransform()->WorldRect().Overlaps(nearby)) {
            place->PreparePreview();
        }
    }
}

void CabinetManager::UpdateCrossPromo() {
    core::DebugLog::Log("UpdateCrossPromo");
    // The tiles stay where they are and only their offers change, so no new layout is needed.
    for (const auto& tile : crossPromoObjects) {
        DealNextOffer(*tile);
    }
}

void CabinetManager::RemoveDollFromPlace(DollPlace& dollPlace) {
    // A place that is not in this cabinet is ignored, before anything is deleted.
    if (!engine::Holds(dollPlaces, Ref<DollPlace>(&dollPlace))) {
        return;
    }
    dollPlace.SetState(PlaceState::Empty);
    // The record is detached from the place before it is deleted, so the place no longer points to
    // it. A doll that was not stored yet has no record, and only this step is skipped for her.
    if (const auto record = std::exchange(dollPlace.DollData, nullptr)) {
        Game().RemoveDollDada(record);
    }
    Game().diaryTasksManager->OnDollWithIdDelete(dollPlace.id);
    UpdateCabinet();
    Editor().CheckPetDolls();
    // The place's id is used because the doll's record is already gone, and the two ids are the
    // same.
    CancelPetNotifications(dollPlace.id);
    Game().audioManager->PlayDeleteDollSound();
}

std::vector<Ref<DollPlace>> CabinetManager::GetDollPlacesWithDolls() const {
    std::vector<Ref<DollPlace>> places;
    std::ranges::copy_if(dollPlaces, std::back_inserter(places),
                         [](const auto& place) { return place->State() == PlaceState::HasDoll; });
    return places;
}

int CabinetManager::GetDollNumber() const {
    return static_cast<int>(GetDollPlacesWithDolls().size());
}

engine::Routine CabinetManager::WaitForInitCategoriesFinished(std::function<void()> onFinished) {
    blockerPreloader->SetActive(true);
    // If the catalogue is ready already, the loop is passed over and the callback runs without a
    // wait.
    while (!Editor().InitCategoriesFinished()) {
        co_await engine::Seconds(CATALOGUE_CHECK_SECONDS);
    }
    // The loader is taken away before the callback runs, so whatever the callback opens is not
    // covered by it.
    blockerPreloader->SetActive(false);
    if (onFinished) {
        onFinished();
    }
}

// Both parameters are there to fit the event's signature; the bridge is given just the container
// to put the button in.
void CabinetManager::CreateEventButton(const std::string& /*eventId*/, const events::GameEventRules& /*taskData*/) {
    Game().gameEventApiBridge->CreateEventButton(&eventButtonContainer->GetNode());
}

void CabinetManager::UpdateEventButton(bool hasNewCompletedState, bool hasUnViewed) {
    // Either reason is enough to keep the button moving, and it rests only when both are gone.
    if (hasNewCompletedState || hasUnViewed) {
        eventButtonContainer->StartAnimation();
    } else {
        eventButtonContainer->StopAnimation();
    }
}

void CabinetManager::ToggleLogSheet() {
    if (logsSheet) {
        logsSheet->SetActive(!logsSheet->ActiveSelf());
    }
}

void CabinetManager::OnUpdate() {
    if (engine::Input::ConsumeBack()) {
        // The back key leaves the game running in the background and does not quit it. It gets
        // here only if nothing else has consumed it.
        platform::Services::Get<platform::IDeviceSupport>().SendToBackground();
    }
}

void CabinetManager::OnFocus(bool focused) {
    // Losing focus needs no work, and before Init there is nothing to check yet, as the save
    // record may still be loading.
    if (!focused || !_initialized) {
        return;
    }
    DollEditorManager& editor = Editor();
    editor.CheckPetDolls();
    for (const auto& place : dollPlaces) {
        // Places without a record have no stored doll whose preview could be checked, which
        // includes a new doll still in the editor.
        if (place->DollData) {
            editor.CheckGarbageOnPreview(*place);
        }
    }
}

void CabinetManager::OnPointerClick(const engine::PointerEvent& /*event*/) {
    // The empty Ref stands for the background, so subscribers must test it before they use it.
    OnClick.Raise({});
}

}  // namespace dressup
