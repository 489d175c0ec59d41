/*
 * Turns what a player does with a doll into progress in that doll's diary, pays the prizes and
 * keeps the diary file. No diary can be reached until Init has finished; the file is read on the
 * first use after that. The handlers of game events get the diary from GetTasksInfo, which may
 * first replace it with a new one, and pass a matching task to SetSubTaskCompeted. A prize is paid
 * through the journal under a name of its own, and its entry is settled only once the diary has
 * been written. If that write fails, SettlePaidPrizes completes the marking later.
 */
#include "progression/diary/DiaryTasksManager.h"

#include <fmt/format.h>

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/DollData.h"
#include "core/records/ItemNames.h"
#include "core/save/PrizeJournal.h"
#include "core/web/Documents.h"
#include "core/web/WebAssetLoader.h"
#include "dressup/cabinet/DollSlotsManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Lists.h"
#include "engine/data/Log.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "progression/diary/DiaryTaskGenerator.h"
#include "progression/diary/tips/DiaryTipManager.h"
#include "progression/rewards/Payout.h"

namespace progression {
namespace {

using core::DollData;
using core::Game;

bool WearsTag(const DollData& doll, const std::string& tagId) {
    return std::ranges::any_of(doll.features, [&tagId](const core::DollFeature& worn) {
        // The catalogue is searched by the name without its variation, so every variation of an
        // item counts for its tags. An item that the catalogue does not have is passed over.
        const core::FeatureItem* item =
            Game().dollEditorManager->GetFeatureItem(worn.category, core::WithoutVariation(worn.id));
        return item && engine::Holds(item->tags, tagId);
    });
}

bool Wears(const DollData& doll, const std::string& itemName) {
    return std::ranges::any_of(doll.features, [&itemName](const core::DollFeature& worn) {
        return core::ItemName(worn.category, worn.id) == itemName;
    });
}

// The pet's body is in a category for pets too, but putting on the pet itself is not dressing it.
bool IsForDressingPet(const core::FeatureItem& item) {
    const core::FeatureCategory* category = Game().dollEditorManager->GetFeatureCategory(item.category);
    return category && category->forPet && category->id != core::Configuration().petBodyCategory;
}

constexpr std::string_view PRIZE_KIND = "diary";
constexpr std::string_view MAIN_PART = "main";

// The type's number, such as "1" for TaskWithProgress, which MarkPaid parses back to find the
// task.
std::string TaskPart(DiaryTaskType type) {
    return std::to_string(static_cast<int>(type));
}

// Names a prize of one doll's diary, as the day it was made stands for that diary: "diary:0:2027-03-01 09:00:00:main".
std::string PrizeOf(const DiaryTasksInfo& diary, std::string_view part) {
    return fmt::format("{}:{}:{}:{}", PRIZE_KIND, diary.DollId(), diary.DateTasksGenerated.ToString(), part);
}

// Reads only up to the first colon after the kind, because the date that follows has colons of its
// own. It gives 0 for "diary:0:2027-03-01 09:00:00:main", and -1 if there is no number.
int DollOf(std::string_view prize) {
    const std::string_view rest = prize.substr(PRIZE_KIND.size() + 1);
    return engine::ParseInt(rest.substr(0, rest.find(':'))).value_or(-1);
}

void MarkPaid(DiaryTasksInfo& diary, std::string_view part) {
    if (part == MAIN_PART) {
        // Claiming again would set the completion date to today and put off the next diary.
        if (!diary.PriseForAllTasksClaimed()) diary.SetPriseForAllTasksGotten();
        return;
    }
    const std::optional<int> type = engine::ParseInt(part);
    const DiaryTaskInfoSave* entry = type ? diary.tasksInfos.Find(static_cast<DiaryTaskType>(*type)) : nullptr;
    // Fills in all the steps that are missing: a task stored at 0 of 2 gets two, as its prize has
    // been paid already. No prize is paid from here.
    if (entry && entry->DiaryTaskInfo) {
        while (!entry->DiaryTaskInfo->IsCompleted()) entry->DiaryTaskInfo->AddProgress();
    }
}

}  // namespace

ENGINE_COMPONENT(DiaryTasksManager);

void DiaryTasksManager::OnBind() {
    diaryTipManager = Require<DiaryTipManager>();
}

void DiaryTasksManager::OnCreate() {
    // Gives the journal entries left by a failed write of the diary another try.
    Game().OnPrizesSaved.Subscribe(this, &DiaryTasksManager::SettlePaidPrizes);
}

DiaryTipManager& DiaryTasksManager::TipManager() const {
    return *diaryTipManager;
}

// The address is taken by value, since the coroutine still needs it after the caller's string may
// be gone.
engine::Routine DiaryTasksManager::Init(std::string configUrl) {
    co_await core::WebAssetLoader::Get(configUrl)
        .OnTextReceived(this,
                        [this, configUrl](const std::string& text) {
                            const std::string name = core::DocumentFrom("the diary's configuration", configUrl);
                            if (auto config = core::ReadDocument<DiaryTaskManagerConfig>(text, name)) {
                                _config = std::move(*config);
                            }
                        })
        .OnError(this, [](const core::FinishedRequest& failed) { core::DebugLog::Log(failed.error); })
        .Start();
    // Set after a failed request as well, so the diary then works with the configuration it
    // already has. Setting it earlier would let tasks be drawn before the document arrives.
    _initialized = true;
}

std::string DiaryTasksManager::DiarySaveFolder() {
    return engine::Files::PersistentData() + "/diary_save.json";
}

DiaryTasksForDollsSave* DiaryTasksManager::DiarySave() {
    // Read once and then kept, so later calls share the same diaries and their unsaved changes.
    if (_initialized && !_diarySave) {
        _diarySave = ReadDiaryFile();
    }
    return _diarySave ? &*_diarySave : nullptr;
}

DiaryTasksForDollsSave DiaryTasksManager::ReadDiaryFile() {
    const std::string path = DiarySaveFolder();
    if (!engine::Files::Exists(path)) {
        return GenerateNewSave();
    }
    try {
        // The size allowed for the file depends on the number of dolls, so the saved game has to
        // be loaded before this.
        const std::size_t limit = MaxFileBytes(Game().saveData.dolls.size());
        return engine::FromJson<DiaryTasksForDollsSave>(engine::Files::ReadStored(path, limit).value_or(""), path);
    } catch (const engine::ReadError& error) {
        // The diary may well be whole once the system lets it be read, so it is neither set aside nor written over:
        // this run plays with a fresh diary that is kept in memory only.
        engine::LogError("The diary is played afresh for this run and not saved: {}", error.what());
        diaryFileHeldBack = true;
        return GenerateNewSave();
    } catch (const std::exception& error) {
        engine::LogWarning("The diary file cannot be read and is moved aside: {}", error.what());
        engine::Files::MoveAside(path);
        return GenerateNewSave();
    }
}

bool DiaryTasksManager::SaveDiary() {
    const DiaryTasksForDollsSave* save = DiarySave();
    // The checks run from left to right, and the file is replaced only if all of them pass. A
    // diary prize that the journal reports as unsaved holds the write back, so that the file does
    // not show a prize as taken ahead of its payment. False means that nothing may be settled yet.
    return save && !diaryFileHeldBack && !core::PrizeJournal(Game()).AnyUnsaved(PRIZE_KIND) &&
           engine::Files::Replace(DiarySaveFolder(), engine::ToJson(*save));
}

DiaryTasksInfo& DiaryTasksManager::GetTasksInfo(int dollId) {
    DiaryTasksForDollsSave* save = DiarySave();
    if (!save) {
        // Until Init has finished, callers share this diary and nothing is saved.
        return *blankDiary;
    }
    // Creates an empty entry for a doll that has none, which is filled below.
    std::shared_ptr<DiaryTasksInfo>& diary = save->tasksForDolls[dollId];
    if (diary) {
        diary->BringBackTo(engine::Clock::Now());
    }
    // The order matters: null is ruled out before the diary is used, and a damaged one before its
    // dates are trusted. Replacing the diary ends the life of the old one unless a window still
    // shares it, so a reference from an earlier call should not be kept.
    if (!diary || !diary->IsIntact() || GetTimeUntilGenerateNewTask(*diary) <= engine::TimeSpan()) {
        diary = DiaryTaskGenerator(_config).GenerateRandomTasks(dollId);
    }
    SaveDiary();
    return *diary;
}

engine::TimeSpan DiaryTasksManager::GetTimeUntilGenerateNewTask(const DiaryTasksInfo& diary) const {
    // Counted from the start of a day, not from the hour. With the default of 7, unfinished tasks
    // made on a Monday at 20:00 are due the next Monday at 0:00, after 6 days and 4 hours.
    const engine::DateTime due =
        diary.IsAllTaskCompleted()
            ? diary.DateTasksCompleted.Date().AddDays(_config.diaryGenerateNewTasksAfterCompleteDaysCount)
            : diary.DateTasksGenerated.Date().AddDays(_config.diaryGenerateNewTasksIfNotCompleteCompleteDaysCount);
    return due - engine::Clock::Now();
}

std::optional<std::string> DiaryTasksManager::IsTagTaskActive(const DollData& doll) {
    const DiaryTasksForDollsSave* save = DiarySave();
    // Only looks: unlike GetTasksInfo, it neither draws a new diary nor writes the file.
    const auto* diary = save ? save->tasksForDolls.Find(doll.id) : nullptr;
    const auto task = diary && *diary ? (*diary)->GetAnyTaskOfType<DiaryTaskWithTagInfo>() : nullptr;
    return task && !task->IsCompleted() ? std::optional(task->TagId()) : std::nullopt;
}

void DiaryTasksManager::OnDollMakePhoto(const DollData& doll) {
    const DiaryTasksInfo& diary = GetTasksInfo(doll.id);
    const auto tagTask = diary.GetAnyTaskOfType<DiaryTaskWithTagInfo>();
    // One photo can complete two tasks: this one whatever the doll wears, and the next only if
    // something worn has the tag.
    SetSubTaskCompeted(diary, diary.GetTaskOfType<DiarySimpleTaskInfo>(DiarySimpleTaskType::MakePhoto));
    if (tagTask && WearsTag(doll, tagTask->TagId())) {
        SetSubTaskCompeted(diary, tagTask);
    }
}

void DiaryTasksManager::OnSendDollToContest(const DollData& doll) {
    const DiaryTasksInfo& diary = GetTasksInfo(doll.id);
    // The lookup gives null when the diary's simple task is a different one, and
    // SetSubTaskCompeted ignores null. The handlers below rely on this too.
    SetSubTaskCompeted(diary, diary.GetTaskOfType<DiarySimpleTaskInfo>(DiarySimpleTaskType::SendDollToContest));
}

void DiaryTasksManager::OnCuddlePet(const DollData& doll) {
    const DiaryTasksInfo& diary = GetTasksInfo(doll.id);
    SetSubTaskCompeted(diary, diary.GetTaskOfType<DiarySimpleTaskInfo>(DiarySimpleTaskType::PetThePet));
}

void DiaryTasksManager::OnDollGarbageRemove(const DollData& doll) {
    const DiaryTasksInfo& diary = GetTasksInfo(doll.id);
    SetSubTaskCompeted(diary,
                       diary.GetTaskOfType<DiaryTaskWithProgressInfo>(DiaryTaskWithProgressType::RemoveTheTrash));
}

void DiaryTasksManager::OnSpaMiniGameFinish(const DollData& doll) {
    const DiaryTasksInfo& diary = GetTasksInfo(doll.id);
    SetSubTaskCompeted(diary,
                       diary.GetTaskOfType<DiaryTaskWithProgressInfo>(DiaryTaskWithProgressType::PlaySpaMiniGame));
}

void DiaryTasksManager::OnItemChangeColor(const DollData& doll, const std::vector<engine::Color>& colors) {
    const DiaryTasksInfo& diary = GetTasksInfo(doll.id);
    const auto task = diary.GetTaskOfType<DiaryTaskWithProgressInfo>(DiaryTaskWithProgressType::PaintItemToTargetColor);
    // A call adds one step at most, even if several of the colours are in range.
    if (task &&
        std::ranges::any_of(colors, [&task](engine::Color color) { return task->Color().IsColorInRange(color); })) {
        SetSubTaskCompeted(diary, task);
    }
}

void DiaryTasksManager::OnFeatureItemApply(const DollData& doll, const core::FeatureItem& item,
                                           std::string_view variation) {
    const DiaryTasksInfo& diary = GetTasksInfo(doll.id);
    const auto task = diary.GetAnyTaskOfType<DiaryTaskWithItemPreviewInfo>();
    if (!task) {
        return;
    }
    // For a look on a pet, the doll must already have the target pet and the item must be
    // something to dress it in. The other sub-types need the applied item itself to be the target,
    // in the same variation.
    const bool done = task->taskType == DiaryTaskWithItemPreviewType::CreateLookOnTargetPet
                          ? IsForDressingPet(item) && Wears(doll, task->TargetItemName())
                          : core::WithVariation(item.name, variation) == task->TargetItemName();
    if (done) {
        SetSubTaskCompeted(diary, task);
    }
}

void DiaryTasksManager::OnDollWithIdDelete(int dollId) {
    if (DiaryTasksForDollsSave* save = DiarySave(); save && save->tasksForDolls.Remove(dollId)) {
        SaveDiary();
    }
}

void DiaryTasksManager::SetSubTaskCompeted(const DiaryTasksInfo& diary,
                                           const std::shared_ptr<AbstractDiaryTaskInfo>& task) {
    // Leaving a completed task alone is what keeps its prize from being paid again when the action
    // is repeated.
    if (!task || task->IsCompleted()) {
        return;
    }
    task->AddProgress();
    // With maxSteps at 2, the first call is saved here without a prize, and the second goes on to
    // the payment.
    if (!task->IsCompleted()) {
        SaveDiary();
        return;
    }
    const std::string prize = PrizeOf(diary, TaskPart(task->Type()));
    ReceivePrise(prize, task->prise);
    OnAnyTaskComplete.Raise();
    // Settling before the write succeeds would drop the only record that the prize was paid while
    // the file still shows the task as open.
    if (SaveDiary()) {
        core::PrizeJournal(Game()).Settle(prize);
    }
}

// The slot's count goes into the same write as the coins, so that a kill cannot split them either.
void DiaryTasksManager::ClaimMainPrise(DiaryTasksInfo& diary, int multiplier) {
    if (diary.PriseForAllTasksClaimed()) {
        return;
    }
    const std::string prize = PrizeOf(diary, MAIN_PART);
    // The default prize of 40 coins and 5 diamonds with a multiplier of 2 pays 80 and 10.
    ReceivePrise(prize, diary.PriseForAllTasks() * multiplier, /*countsForSlot=*/true);
    diary.SetPriseForAllTasksGotten();
    // SetPriseForAllTasksGotten has tried to save already but does not tell the result, which
    // decides whether the entry can be settled.
    if (SaveDiary()) {
        core::PrizeJournal(Game()).Settle(prize);
    }
    OnMainPriseClaim.Raise();
}

void DiaryTasksManager::ReceivePrise(const std::string& prize, DiaryTaskPrise prise, bool countsForSlot) {
    // Captured by value, so the action holds no reference to the diary or the task.
    core::PrizeJournal(Game()).Pay(prize, [prise, countsForSlot] {
        PayOut(prise.Coins(), prise.Diamonds());
        if (countsForSlot) Game().dollSlotsManager->CountCompletedChallenge();
    });
}

void DiaryTasksManager::SettlePaidPrizes() {
    // This has to come before the check below, as reading the file is what sets diaryFileHeldBack.
    DiaryTasksForDollsSave* save = DiarySave();
    // The marks of these prizes are in the diary that cannot be read: they wait for it.
    if (diaryFileHeldBack) {
        return;
    }
    core::PrizeJournal journal(Game());
    for (const std::string& prize : journal.Entered(PRIZE_KIND)) {
        const auto* diary = save ? save->tasksForDolls.Find(DollOf(prize)) : nullptr;
        // A diary made anew since, or a doll gone, leaves nothing to mark.
        if (diary && *diary && prize.starts_with(PrizeOf(**diary, ""))) {
            // The name without its part ends in a colon, so cutting it off leaves "main" or a
            // type's number.
            MarkPaid(**diary, std::string_view(prize).substr(PrizeOf(**diary, "").size()));
        }
    }
    // Before Init has finished there is no diary to save, so this is false and the entries stay
    // for a later call. After a successful write, entries that matched no diary are settled as
    // well.
    if (SaveDiary()) {
        for (const std::string& prize : journal.Entered(PRIZE_KIND)) journal.Settle(prize);
    }
}

}  // namespace progression
