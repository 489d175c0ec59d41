/*
 * Derives garbage, salon and pet states from times stored in a doll's care record, so nothing has
 * to run while the doll is away. OpenRecord comes first and puts the record into the editor, where
 * the other member functions find it. The garbage count and the salon's readiness are worked out
 * from the time gone by, and an action changes them by moving the stored time. The badge functions
 * do the same for a doll at her place, without opening her.
 */
#include "dressup/editor/DollCare.h"

#include <algorithm>

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/notifications/NotificationManager.h"
#include "core/records/AdditionalDollData.h"
#include "core/records/DollData.h"
#include "core/utility/RandomUtility.h"
#include "dressup/cabinet/DollPlace.h"
#include "dressup/economy/MoneyPanel.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/editor/DollsGarbage.h"
#include "engine/data/Log.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/pets/Tamagotchi.h"

namespace dressup {

using core::DebugLog;
using core::Game;
using core::NotificationManager;
using core::ScheduledNotification;

namespace {

constexpr float GARBAGE_SECONDS = DollEditorManager::GARBAGE_COOLDOWN;
constexpr float SALON_SECONDS = DollEditorManager::MINIGAME_COOLDOWN;
constexpr float REWARDED_SALON_PERCENT = 99;
constexpr float NEW_PET_HUNGER = 50;

struct HungerReminder {
    int type;
    int hunger;
};
constexpr HungerReminder HUNGER_REMINDERS[] = {{ScheduledNotification::PET_WANTS_TO_EAT_1, 75},
                                               {ScheduledNotification::PET_WANTS_TO_EAT_2, 25},
                                               {ScheduledNotification::PET_WANTS_TO_EAT_3, 10}};

float Now() {
    return core::GManager::GetSecondsFromStart();
}

// Null when the place has no doll or the doll has no record yet. The two badges read that
// differently: no garbage, but a salon that is ready.
std::shared_ptr<core::AdditionalDollData> CareRecordOf(const DollPlace& place) {
    auto record = place.DollData ? Game().saveData.GetAdditionalData(place.DollData->id) : nullptr;
    if (record) {
        record->BringBackTo(Now());
    }
    return record;
}

}  // namespace

// Counts whole intervals, from 0 to MAX_GARBAGE: 2.5 intervals give 2, and 7 give 3. A last time
// that lies ahead of now gives 0.
int GarbageCount(float lastGarbageTime, float now) {
    const int elapsed = engine::TruncateToInt(now - lastGarbageTime);
    return std::clamp(elapsed / DollEditorManager::GARBAGE_COOLDOWN, 0, DollCare::MAX_GARBAGE);
}

// The comparison is strict, so a visit exactly one cooldown ago is not yet enough.
bool IsSalonReady(float lastVisitTime, float now) {
    return now - lastVisitTime > SALON_SECONDS;
}

void DollCare::OpenRecord(int dollId, bool newDoll) {
    // A reference, so the assignments below set the editor's own record.
    auto& record = editor.additionalDollData;
    record = Game().saveData.GetAdditionalData(dollId);
    if (!record) {
        record = Game().saveData.additions.emplace_back(std::make_shared<core::AdditionalDollData>(dollId));
        if (!newDoll) {
            // A doll who is not new but has no record starts with full garbage: three intervals
            // back makes the count 3, and the extra second puts the time clearly past the third
            // interval.
            record->lastGarbageTime = Now() - MAX_GARBAGE * GARBAGE_SECONDS - 1;
        }
    }
    record->BringBackTo(Now());
}

int DollCare::CurrentGarbageNumber() const {
    return editor.additionalDollData ? GarbageCount(editor.additionalDollData->lastGarbageTime, Now()) : 0;
}

// Needs an open record. The count is kept in garbageNumber, which GatherGarbage lowers piece by
// piece; a piece that falls due meanwhile appears at the next call.
void DollCare::InitGarbage() {
    garbageNumber = CurrentGarbageNumber();
    const auto elapsed = engine::TimeSpan::FromSeconds(Now() - editor.additionalDollData->lastGarbageTime);
    DebugLog::LogFormat("[DGarbage] totalSeconds: {0}, totalHours: {1}, spawns: {2}", elapsed.TotalSeconds(),
                        elapsed.TotalHours(), garbageNumber);

    // The first garbageNumber pieces of the shuffled list are shown, so the garbage lies in
    // different spots from time to time.
    core::RandomUtility::ShuffleList(editor.garbages);
    for (int i = 0; i < std::ssize(editor.garbages); ++i) {
        if (i < garbageNumber) {
            editor.garbages[i]->Activate();
        } else {
            editor.garbages[i]->Deactivate();
        }
    }
}

void DollCare::GatherGarbage() {
    // Time spent at the limit earns nothing; below it, the part of an interval that has passed still counts.
    float& time = editor.additionalDollData->lastGarbageTime;
    // At the limit of 3, the time is set two intervals back, which leaves a count of 2 however
    // long the doll waited. With 1.6 intervals gone, adding one leaves 0.6: the count is 0 and the
    // next piece is due in 0.4.
    time = garbageNumber == MAX_GARBAGE ? Now() - (MAX_GARBAGE - 1) * GARBAGE_SECONDS : time + GARBAGE_SECONDS;
    Game().Save();
    --garbageNumber;
}

void DollCare::ShowGarbageBadge(DollPlace& place) {
    const auto record = CareRecordOf(place);
    const bool show = record && GarbageCount(record->lastGarbageTime, Now()) > 0;
    DebugLog::LogFormat("showGarbage: {0}", engine::FlagText(show));
    place.ShowGarbage(show);
}

void DollCare::UpdateSalonButton() {
    const auto& record = editor.additionalDollData;
    editor.buttonStartSpaMiniGame->SetActive(!record || IsSalonReady(record->lastMiniGamePlayTime, Now()));
}

void DollCare::ShowSalonBadge(DollPlace& place) {
    const auto record = CareRecordOf(place);
    place.SetMiniGamePreviewActive(!record || IsSalonReady(record->lastMiniGamePlayTime, Now()));
}

// Below 99 percent the visit earns nothing and does not start the cooldown either, so the player
// may try again at once.
void DollCare::RewardSalonVisit(float percent) {
    if (percent < REWARDED_SALON_PERCENT) {
        return;
    }
    editor.additionalDollData->lastMiniGamePlayTime = Now();
    UpdateSalonButton();

    // Taken before the payment, because the animation is given the old sum.
    const int before = Game().Money();
    // Fractions are dropped: were the full prize 150, 99 percent would come to 148.5 and pay 148.
    Game().AddMoney(engine::TruncateToInt(percent / 100 * DollEditorManager::MINIGAME_PRISE));
    Game().moneyPanel->PlayGetCoinsAnimation(before);
    Game().Save();

    const core::DollData& doll = editor.DollDataEditingRightNow();
    // The delay equals the salon's cooldown, so the reminder falls when the salon opens again.
    NotificationManager::Schedule(ScheduledNotification::SPA_MINIGAME, SALON_SECONDS, std::to_string(doll.id));
    NotificationManager::SaveScheduledNotifications();
    Game().diaryTasksManager->OnSpaMiniGameFinish(doll);
}

void DollCare::ShowPet() {
    const bool hasPet = editor.DollDataEditingRightNow().HavePet();
    editor.tamagotchi->SetActive(hasPet);
    if (hasPet) {
        editor.tamagotchi->ReInit(editor.additionalDollData);
    } else {
        // Zero marks a doll without a pet; WelcomePet takes it as the sign that the next pet is
        // new.
        editor.additionalDollData->lastHungerTimeCheck = 0;
        editor.additionalDollData->lastHungerValue = 0;
    }
}

// Newness is read from the record and not from the item: if the last check was at 1200, another
// pet body returns false and the hunger runs on. The free first pet is marked as gotten even when
// the doll already had a pet, so the save is written in either case.
bool DollCare::WelcomePet(const core::FeatureItem& pet) {
    bool& freePetGotten = Game().saveData.freePetGotten;
    const bool isFreePet = pet.name == core::Configuration().freeFirstPetName && !freePetGotten;
    freePetGotten |= isFreePet;

    const auto& record = editor.additionalDollData;
    const bool isNew = record && record->lastHungerTimeCheck == 0;
    if (isNew) {
        DebugLog::LogFormat("additionalDollData.lastHungerTimeCheck {0}, additionalDollData.lastHungerTimeCheck {0} ",
                            record->lastHungerTimeCheck);
        // Both values must be in the record before ReInit receives it; the time, no longer zero,
        // also ends the pet's newness.
        record->lastHungerTimeCheck = Now();
        record->lastHungerValue = NEW_PET_HUNGER;
        DebugLog::Log("occupiedTokens++");
        ++progression::Tamagotchi::occupiedTokens;
        editor.tamagotchi->SetActive(true);
        editor.tamagotchi->ReInit(record);
        editor.GetDollPlace()->ShowLetter(false);
    }
    if (isFreePet || isNew) {
        Game().Save();
    }
    return isNew;
}

void DollCare::FeedPet(const core::FeatureItem& food) {
    editor.tamagotchi->Feed(food.amount);
    // Comes after the feeding, since the reminders are timed by the pet's present hunger.
    SchedulePetNotifications();
    Game().diaryTasksManager->OnFeatureItemApply(editor.DollDataEditingRightNow(), food, {});
}

void DollCare::SchedulePetNotifications() {
    DebugLog::Log("PetNotifier ---");
    const core::DollData& doll = editor.DollDataEditingRightNow();
    const std::string dollId = std::to_string(doll.id);
    NotificationManager::notificationParam1 = doll.petname;

    for (int i = 0; const HungerReminder& reminder : HUNGER_REMINDERS) {
        // The old reminder of this type and doll goes first, or repeated feeding would pile them
        // up. It goes even if no new one follows.
        NotificationManager::CancelAllNotifcationsOfType(reminder.type, dollId);
        const float delay = editor.tamagotchi->PetHungerTime(doll, reminder.hunger) - Now();
        // A level already passed gets no reminder. If the pet reaches it at 5000 and the clock
        // stands at 4400, the reminder comes in 600 seconds.
        if (delay > 0) {
            const auto scheduled = NotificationManager::Schedule(reminder.type, delay, dollId);
            DebugLog::LogFormat("PetNotifier: {0} create new Notification for: {1}", i, scheduled.date.ToString());
        }
        ++i;
    }
    NotificationManager::SaveScheduledNotifications();
}

}  // namespace dressup
