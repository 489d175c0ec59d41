/*
 * Checks how progress on a staged task is stored as JSON in Preferences and read back. Each test
 * builds a TaskStorageController over a task named "party" and compares the text under
 * "tsc.v1_party". Building another store over the same key plays a later run, so what it finds
 * depends on what was written before it.
 */
#include "engine/data/Preferences.h"
#include "events/module/TaskStorageController.h"
#include "support/EngineTest.h"

namespace {

using engine::Preferences;
using events::TaskStorageController;

class TaskStorageTest : public EngineTest {
protected:
    // Gives each stage the same Index, 7, so a different Index read back must have been set by the
    // controller.
    static TaskStorageController StoreWithGoals(const std::vector<int>& goals) {
        events::ConfigTaskData task;
        task.Id = "party";
        for (const int goal : goals) task.Stages.push_back({.Index = 7, .MaxValue = goal, .Rewards = {}});
        return TaskStorageController({task});
    }
    static std::string Stored() { return Preferences::GetString("tsc.v1_party"); }
};

TEST_F(TaskStorageTest, ProgressIsStoredAtOnceBySortedPosition) {
    auto store = StoreWithGoals({9, 1, 3});
    EXPECT_TRUE(store.IsNowCreated());
    // The goals 9, 1, 3 are sorted to 1, 3, 9, so goal 9 lands at position 2 and its Index 7
    // becomes 2.
    EXPECT_EQ(store.GetStages()[2].MaxValue, 9);
    EXPECT_EQ(store.GetStages()[2].Index, 2);

    for (int look = 1; look <= 5; ++look) {
        store.ApplyTaskStageComplete();
        if (look == 3) store.ViewedActualValue();
    }
    // A step for another task's id must not count: actual_value stays at 5 from the loop, and
    // viewed_actual_value at 3 from its third round.
    store.ApplyTaskStageComplete("another party");
    store.SetTakedRewardTaskStage(0);
    // Five steps reach the goals 1 and 3 but not 9. Stage 1 is still unrewarded here; once it is
    // taken too, nothing is new, though the task is not full.
    EXPECT_TRUE(store.HasNewCompletedState());
    store.SetTakedRewardTaskStage(1);
    store.SetTrackFlag(events::TrackFlag::FirstOpenEventWindow, true);

    EXPECT_FALSE(store.HasNewCompletedState());
    EXPECT_FALSE(store.IsFullCompletedTask());
    // Rewards are kept as bytes with one bit for each stage: stages 0 and 1 give 1 + 2 = 3.
    EXPECT_EQ(Stored(),
              R"({"viewed_actual_value":3,"actual_value":5,"rewarded":[3],"track_flags":{"f_open_e_window":true}})");
    EXPECT_FALSE(StoreWithGoals({1, 3, 9}).IsNowCreated());

    store.ClearAll();
    EXPECT_EQ(Stored(), "");
    EXPECT_FALSE(store.IsTakedRewardTaskStage(0));
}

TEST_F(TaskStorageTest, ARecordSurvivesAChangedNumberOfStages) {
    Preferences::SetString(
        "tsc.v1_party",
        R"({"viewed_actual_value":0,"actual_value":10,"rewarded":[129],"track_flags":{"f_open_e_window":false}})");
    // Stage 9 is bit 1 of the second byte, so [129] grows to [129,2]. The store with two stages
    // then sets bit 1 of the first byte, 129 + 2 = 131, and must keep the second byte although it
    // has no stage there.
    StoreWithGoals({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).SetTakedRewardTaskStage(9);
    StoreWithGoals({1, 2}).SetTakedRewardTaskStage(1);
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("rewarded":[131,2])"));
}

TEST_F(TaskStorageTest, ARecordThatCannotBeReadWholeStartsAgain) {
    const std::string flags = R"("track_flags":{"f_open_e_window":true})";
    // Each record breaks one rule: cut off, fields absent, a wrong type, an absent flag, a number
    // beyond a byte, a fraction, or a list in place of the object. Readable fields beside the
    // damage are not kept either.
    const std::vector<std::string> records{
        R"({"actual_value":4,)",
        R"({"viewed_actual_value":2})",
        R"({"viewed_actual_value":2,"actual_value":"x","rewarded":[1],)" + flags + "}",
        R"({"viewed_actual_value":2,"actual_value":4,"rewarded":[1],"track_flags":{}})",
        R"({"viewed_actual_value":2,"actual_value":4,"rewarded":["1"],)" + flags + "}",
        R"({"viewed_actual_value":2,"actual_value":4,"rewarded":[256],)" + flags + "}",
        R"({"viewed_actual_value":2.5,"actual_value":4,"rewarded":[1],)" + flags + "}",
        R"([2,4,[1],{"f_open_e_window":true}])",
    };
    for (const std::string& record : records) {
        Preferences::SetString("tsc.v1_party", record);
        auto store = StoreWithGoals({});
        EXPECT_TRUE(store.IsNowCreated()) << record;
        // A task without stages counts as complete, and its fresh record still holds one reward
        // byte.
        EXPECT_TRUE(store.IsFullCompletedTask()) << record;
        EXPECT_EQ(
            Stored(),
            R"({"viewed_actual_value":0,"actual_value":0,"rewarded":[0],"track_flags":{"f_open_e_window":false}})")
            << record;
    }
}

}  // namespace
