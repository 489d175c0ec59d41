#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"
#include "engine/data/Json.h"

namespace events {

BOOST_DEFINE_ENUM_CLASS(ItemViewMode, SpriteSmall, SpriteBig, SpineBig)

struct RewardData {
    // Throws std::logic_error for a mode that is none of the three.
    // Throws for a mode that the windows cannot show, which stops the window that asked at that reward.
    ItemViewMode ViewMode() const;

    std::string ItemId;  // "coin", "diamond" or an item of the host.
    int Quantity = 0;
    std::string Mode;  // "sprite_small", "sprite_big" or "spine_big".
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (ItemId, Quantity, Mode))

struct TaskStageData {
    int Index = 0;     // Overwritten with the stage's position once the stages are sorted.
    int MaxValue = 0;  // The progress at which the stage is reached.
    std::vector<RewardData> Rewards;

    // A reward of a negative quantity is left out: no server may take from the player.
    void OnAfterDeserialize();
};
BOOST_DESCRIBE_STRUCT(TaskStageData, (), (Index, MaxValue, Rewards))

struct SubTaskData {
    std::string SubTaskId;
    std::vector<std::string> Rules;
};
BOOST_DESCRIBE_STRUCT(SubTaskData, (), (SubTaskId, Rules))

// What the player has to do. Only the host gives it a meaning.
struct TaskData {
    std::vector<SubTaskData> SubTasks;
};
BOOST_DESCRIBE_STRUCT(TaskData, (), (SubTasks))

struct TranslateLangData {
    std::string Lang;  // The name of a SystemLanguage.
    std::string Translate;
};
BOOST_DESCRIBE_STRUCT(TranslateLangData, (), (Lang, Translate))

struct TranslateData {
    std::string Key;
    std::vector<TranslateLangData> LangsData;
};
BOOST_DESCRIBE_STRUCT(TranslateData, (), (Key, LangsData))

// The document that describes one event.
struct ConfigTaskData {
    static constexpr engine::JsonLimits LIMITS{.bytes = 1 << 20, .entries = 1000};

    std::string Id;  // Names the event to the host, and its progress in the preferences.
    std::string BundleURL;
    int BundleVersion = 0;
    TaskData Task;
    std::vector<TranslateData> Translates;
    std::vector<TaskStageData> Stages;
};
BOOST_DESCRIBE_STRUCT(ConfigTaskData, (), (Id, BundleURL, BundleVersion, Task, Translates, Stages))

// For keeping such a document among authored assets.
struct ConfigTaskDataAsset {
    ConfigTaskData Config;
};
BOOST_DESCRIBE_STRUCT(ConfigTaskDataAsset, (), (Config))

std::vector<RewardData> RewardsWithMode(const std::vector<RewardData>& rewards, ItemViewMode mode);
// One reward for each item, in the order of first mention and with that mention's mode.
std::vector<RewardData> SummedByItem(const std::vector<RewardData>& rewards);

}  // namespace events
