#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Event.h"
#include "engine/scene/Component.h"
#include "progression/diary/DiaryTasksInfo.h"

namespace core {
struct DollData;
struct FeatureItem;
}  // namespace core

namespace progression {

class DiaryTipManager;

// Runs the diaries of all dolls: hands out their tasks, hears what the player does, pays the prizes and keeps the
// diary file. Until Init has finished, every doll has a blank diary and nothing counts.
class DiaryTasksManager final : public engine::Component {
public:
    // A doll's diary at its largest: every number at its longest, and an item, a tag and a colour named in 32 bytes
    // each, even bytes that the file must escape twice over, take 1,887 bytes. Ours take some 1,100.
    static constexpr std::size_t LARGEST_DIARY_BYTES = 2048;
    // The diary is read once the save is loaded, and holds a diary for each of its dolls. Under the floor, a cabinet
    // of fifty dolls has room for names far longer than ours. A file far larger was not written by the game, and
    // reading it whole would cost the player's memory.
    static constexpr std::size_t LEAST_FILE_LIMIT = std::size_t{1} << 20U;
    static constexpr std::size_t MaxFileBytes(std::size_t dolls) {
        return std::max(LEAST_FILE_LIMIT, dolls * LARGEST_DIARY_BYTES);
    }

    // Fetches the configuration. Without a readable one, the defaults serve.
    engine::Routine Init(std::string configUrl);

    // Makes a new diary for a doll that has none or whose diary is due, so the reference lasts until the next call.
    DiaryTasksInfo& GetTasksInfo(int dollId);
    // Zero or less when the diary is due.
    engine::TimeSpan GetTimeUntilGenerateNewTask(const DiaryTasksInfo& diary) const;
    // The tag that the doll's unfinished task asks for. It makes no diary.
    std::optional<std::string> IsTagTaskActive(const core::DollData& doll);

    void OnDollMakePhoto(const core::DollData& doll);
    void OnSendDollToContest(const core::DollData& doll);
    void OnCuddlePet(const core::DollData& doll);
    void OnDollGarbageRemove(const core::DollData& doll);
    void OnSpaMiniGameFinish(const core::DollData& doll);
    void OnItemChangeColor(const core::DollData& doll, const std::vector<engine::Color>& colors);
    void OnFeatureItemApply(const core::DollData& doll, const core::FeatureItem& item, std::string_view variation);
    void OnDollWithIdDelete(int dollId);

    // Pays a diary's main prize, once.
    void ClaimMainPrise(DiaryTasksInfo& diary, int multiplier);
    // Marks the prizes that the save holds as paid: at a start that came after a kill, once the save is loaded, and
    // once a save holds the prizes that were paid while it could not be written.
    void SettlePaidPrizes();
    // False when the diary is not on disk as it is now. While a prize's payment is not in the save, its mark stays out
    // of the file, and so does the rest of the diary.
    bool SaveDiary();

    // The path of the diary file.
    static std::string DiarySaveFolder();
    DiaryTipManager& TipManager() const;

    engine::Event<> OnAnyTaskComplete;
    engine::Event<> OnMainPriseClaim;

private:
    void OnBind() override;
    void OnCreate() override;

    // Read on first use; null until Init has finished.
    DiaryTasksForDollsSave* DiarySave();
    // A damaged file is moved aside and gives a fresh diary. So does one that the system refuses to read, but that
    // file is left as it is and never written over in this run.
    DiaryTasksForDollsSave ReadDiaryFile();
    static DiaryTasksForDollsSave GenerateNewSave() { return {}; }

    // Counts a step of that task, if there is one.
    void SetSubTaskCompeted(const DiaryTasksInfo& diary, const std::shared_ptr<AbstractDiaryTaskInfo>& task);
    // Pays through the prize journal, unless the prize is paid already. The caller marks it and settles it.
    static void ReceivePrise(const std::string& prize, DiaryTaskPrise prise, bool countsForSlot = false);

    engine::Ref<DiaryTipManager> diaryTipManager;
    DiaryTaskManagerConfig _config;
    bool _initialized = false;
    std::optional<DiaryTasksForDollsSave> _diarySave;
    bool diaryFileHeldBack = false;
    std::shared_ptr<DiaryTasksInfo> blankDiary = std::make_shared<DiaryTasksInfo>();
};

}  // namespace progression
