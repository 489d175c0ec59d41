#pragma once

#include <string>
#include <vector>

#include "events/module/config/ConfigTaskData.h"

namespace events {

enum class TrackFlag { Unknown, FirstOpenEventWindow };

struct TrackingFlagParams {
    bool f_open_e_window = false;
};
BOOST_DESCRIBE_STRUCT(TrackingFlagParams, (), (f_open_e_window))

// The progress of one task, written through to the preferences at every change. A record that cannot be read whole,
// for a member that is missing or of another type, counts as none. Taken rewards belong to positions among the stages
// sorted by their goals, not to the stages themselves.
class TaskStorage {
public:
    explicit TaskStorage(ConfigTaskData task);

    const std::vector<TaskStageData>& Stages() const { return taskData.Stages; }
    std::string SaveKey() const { return "tsc.v1_" + taskData.Id; }

    int ActualValue() const { return actualValue; }
    void SetActualValue(int value);
    void SetViewedActualValue();

    bool IsReached(const TaskStageData& stage) const { return actualValue >= stage.MaxValue; }
    bool IsTakedReward(int index) const { return isTakedReward.at(index); }
    void TakedReward(int index);

    void TrackingFlagsUpdated() const { SaveData(); }
    // Starts from nothing, and leaves no record until the next change.
    void Clear();
    void SaveData() const;
    bool LoadData();

    TrackingFlagParams TrackingFlags;
    bool IsNew = false;         // There was no record when the task was loaded.
    int ViewedActualValue = 0;  // The progress that the player saw last.

private:
    ConfigTaskData taskData;
    std::vector<bool> isTakedReward;
    int actualValue = 0;
};

}  // namespace events
