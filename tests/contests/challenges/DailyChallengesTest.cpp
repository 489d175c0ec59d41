/*
 * Checks the daily challenge twice over: first its date and save rules as plain functions, then
 * its behaviour in a started game. In the game tests an action goes to the challenges manager, and
 * its outcome is read back from the save data, the windows, the diamonds and the scheduled
 * notifications. The main fixture writes the challenge straight into the save, so a test does not
 * depend on what the manager draws. Time comes from the game's clock, which the tests push over
 * midnight to bring on a new day. The last fixture instead writes a save file before start-up and
 * lets the game load it.
 */
#include "contests/challenges/DailyChallengeRewardWindow.h"
#include "contests/challenges/DailyChallengesManager.h"
#include "core/notifications/NotificationManager.h"
#include "engine/data/Clock.h"
#include "support/game/StartedGameTest.h"

namespace {

using contests::ChallengeType;
using core::Game;
using engine::DateTime;
using enum ChallengeType;

// Ten o'clock itself already counts as past: at 9 the reminder is due the same day, at 10 the next
// day. Passing true as the second argument skips the current day even at 9, and at 23 it still
// moves the date by one day, not two.
TEST(ChallengeRules, TheReminderComesAtTheNextTenOClockWithARewardToEarn) {
    const DateTime today(2027, 3, 1, 10);
    const DateTime tomorrow(2027, 3, 2, 10);
    EXPECT_EQ(contests::NextChallengeReminder({2027, 3, 1, 9}, false), today);
    EXPECT_EQ(contests::NextChallengeReminder({2027, 3, 1, 9}, true), tomorrow);
    EXPECT_EQ(contests::NextChallengeReminder({2027, 3, 1, 10}, false), tomorrow);
    EXPECT_EQ(contests::NextChallengeReminder({2027, 3, 1, 23}, true), tomorrow);
}

// The stored time is compared by calendar day with 1 March, 10:00. Midnight of that day is kept,
// while one second earlier, or the next day, is not. A date that cannot be read gives false
// instead of an exception, and so do types 0 and 5 on either side of the valid range.
TEST(ChallengeRules, OnlyASoundChallengeOfTodayIsKept) {
    const struct {
        const char* drawn;
        int type;
        int garbage;
        int progress;
        bool kept;
    } cases[] = {
        {"2027-03-01 00:00:00", 2, 5, 1, true},
        {"2027-03-01 09:00:00", 4, 99, 0, true},
        {"2027-02-28 23:59:59", 2, 0, 0, false},
        {"2027-03-02 09:00:00", 2, 0, 0, false},
        {"yesterday", 2, 0, 0, false},
        {"2027-03-01 09:00:00", 0, 0, 0, false},
        {"2027-03-01 09:00:00", 5, 0, 0, false},
        {"2027-03-01 09:00:00", 2, 6, 0, false},
        {"2027-03-01 09:00:00", 2, -1, 0, false},
        {"2027-03-01 09:00:00", 3, 0, -4, false},
    };
    for (const auto& [drawn, type, garbage, progress, kept] : cases) {
        core::SaveData save;
        save.lastGeneratedDailyChallengeRewardTime = drawn;
        save.currentDailyChallenge = type;
        save.currentDailyChallengeOptionInt = garbage;
        save.currentDailyChallengeProgress = progress;
        // The 6 is an exclusive upper limit for the garbage option: type 2 passes with 5 and fails
        // with 6 or -1. Type 4 passes with 99, so the option is not checked for it. Negative
        // progress makes a challenge unsound.
        EXPECT_EQ(contests::HasChallengeFor({2027, 3, 1, 10}, save, 6), kept) << drawn << ' ' << type << ' ' << garbage;
    }
}

class DailyChallengesTest : public StartedGameTest {
protected:
    void SetUp() override { Start(); }

    static contests::DailyChallengesManager& Challenges() { return *Game().dailyChallengesManager; }
    static core::SaveData& Save() { return Game().saveData; }

    // Makes the given challenge today's, with its reward still open and nothing done yet. The
    // integer option keeps its earlier value, and a challenge that needs no item leaves the string
    // empty.
    static void SetChallenge(ChallengeType type, const std::string& item = {}) {
        // The time has to come from the game's clock: with a stamp from another day the manager
        // would replace the challenge by a new draw before counting an action.
        Save().lastGeneratedDailyChallengeRewardTime = engine::Clock::Now().ToString();
        Save().lastGottenDailyChallengeRewardTime = core::SaveData::NEVER;
        Save().currentDailyChallenge = static_cast<int>(type);
        Save().currentDailyChallengeOptionString = item;
        Save().currentDailyChallengeProgress = 0;
    }

    // Keeps duplicates, so a test that expects a single date also shows that rescheduling replaced
    // the earlier reminder instead of adding a second one.
    static std::vector<DateTime> Reminders() {
        std::vector<DateTime> dates;
        for (const auto& entry : core::NotificationManager::scheduledNotifications) {
            if (entry.type == core::ScheduledNotification::NEW_DAILY_CHALLENGE) {
                dates.push_back(entry.date);
            }
        }
        return dates;
    }
};

TEST_F(DailyChallengesTest, EachChallengeCountsItsOwnActionOnly) {
    // Each action is filed under the challenge it should advance. The garbage call passes 3, yet
    // the progress expected from it is 1 as for the others.
    const std::map<ChallengeType, std::function<void(const std::string&)>> actions = {
        {CHALLENGE_FEED_PET, [](const auto& item) { Challenges().OnPetFed(item); }},
        {CHALLENGE_REMOVE_GARBAGE, [](const auto&) { Challenges().OnGarbageCollected(3); }},
        {CHALLENGE_CUDDLE_PET, [](const auto&) { Challenges().OnPetCuddle(); }},
        {CHALLENGE_PUT_ON_CLOTHE, [](const auto& item) { Challenges().OnClothePutOn(item); }},
    };
    for (const auto& [challenge, unused] : actions) {
        for (const auto& [kind, act] : actions) {
            // Set anew for each of the 16 pairs, because progress left from one pair would be
            // counted in the next. Progress is 1 just for the four pairs where action and
            // challenge agree.
            SetChallenge(challenge, "wanted");
            act("wanted");
            EXPECT_EQ(Save().currentDailyChallengeProgress, kind == challenge ? 1 : 0);
        }
    }
    // These two challenges name an item, so the right action with a different item must leave the
    // progress at 0.
    for (const ChallengeType challenge : {CHALLENGE_FEED_PET, CHALLENGE_PUT_ON_CLOTHE}) {
        SetChallenge(challenge, "wanted");
        actions.at(challenge)("another");
        EXPECT_EQ(Save().currentDailyChallengeProgress, 0);
    }
}

TEST_F(DailyChallengesTest, YesterdaysItemDoesNotMeetTodaysChallenge) {
    std::set<int> drawn;
    // Many days are played so that each of the four types gets a chance to be drawn. If the draw
    // is even, the chance that one is missing after 40 days is about 4 × 0.75^40, or 0.004 %.
    for (int day = 0; day < 40; ++day) {
        SetChallenge(CHALLENGE_PUT_ON_CLOTHE, "yesterdays");
        engine::Clock::Shift(engine::TimeSpan::FromDays(1));
        // The new day's challenge has to be in place before the item is compared. Matched against
        // the old challenge, this item would bring the progress to 1.
        Challenges().OnClothePutOn("yesterdays");
        ASSERT_EQ(Save().currentDailyChallengeProgress, 0);
        drawn.insert(Save().currentDailyChallenge);
    }
    // The set is sorted, so this also shows that no number outside 1 to 4 was drawn.
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4));
}

// A garment is shown by its "_mini" picture and food by its plain id. A garment challenge without
// an item falls back to a general icon, and cuddling has an object of its own instead of
// itemImage.
TEST_F(DailyChallengesTest, TheWindowPicturesEachGoal) {
    const struct {
        ChallengeType type;
        const char* item;
        const char* shown;
    } cases[] = {
        {CHALLENGE_FEED_PET, "f01_003", "itemImage *f01_003"},
        {CHALLENGE_PUT_ON_CLOTHE, "09_003", "itemImage *09_003_mini"},
        {CHALLENGE_PUT_ON_CLOTHE, "", "itemImage iconChallenge"},
        {CHALLENGE_CUDDLE_PET, "", "petPat"},
    };
    for (const auto& [type, item, shown] : cases) {
        SetChallenge(type, item);
        // The shown text completes the last command, as in "expect DailyChallengeWindow/itemImage
        // *f01_003".
        Play(std::string("tap dailyChallengeButton\nwait 1\nexpect DailyChallengeWindow/") + shown);
        // Closing the window lets the next case tap the challenge button again.
        Play("expect-gone challengeProgressText\ntap DailyChallengeWindow/closeButton");
    }
}

TEST_F(DailyChallengesTest, TheRewardIsPaidOnceHoweverTheWindowEnds) {
    // Three ways out of the reward window: its close button, a tap on the dark background near the
    // edge, and quitting the game while the window is still up.
    const std::function<void()> endings[] = {
        [this] { Play("wait 4\ntap DailyChallengeRewardWindow/closeButton"); },
        [this] { Play("wait 4\ntap DailyChallengeRewardWindow/darkBg@0.5,0.97"); },
        engine::Scene::NotifyQuit,
    };
    Game().dailyChallengeRewardWindow->Hide();
    int diamonds = 40;
    for (const auto& end : endings) {
        // Resets the time of the last reward to NEVER, which lets one day pay out three times
        // here.
        SetChallenge(CHALLENGE_CUDDLE_PET);
        Challenges().OnPetCuddle();
        // Meeting the challenge pays nothing yet; the two diamonds come when the window ends. The
        // balance therefore goes 40, 42, 44, 46 over the three rounds.
        EXPECT_EQ(Game().Diamonds(), diamonds);
        end();
        diamonds += 2;
        // Read from the file and not from memory, because after a quit just what was saved counts.
        Play("expect-json game/save.json /diamonds " + std::to_string(diamonds));

        // Hiding the window again and cuddling once more on the same day must neither pay a second
        // time nor bring the window back.
        Game().dailyChallengeRewardWindow->Hide();
        Challenges().OnPetCuddle();
        EXPECT_EQ(Game().Diamonds(), diamonds);
        EXPECT_FALSE(IsVisible("DailyChallengeRewardWindow"));
    }
    EXPECT_GT(Save().unlockedDollSlotsCount, 1) << "met challenges open places";
    // Three rewards on one day leave a single reminder, set for the next morning.
    EXPECT_THAT(Reminders(), testing::ElementsAre(DateTime(2027, 3, 2, 10)));
}

TEST_F(DailyChallengesTest, ARewardTakenAfterMidnightLeavesTheNewDayOpen) {
    SetChallenge(CHALLENGE_CUDDLE_PET);
    Challenges().OnPetCuddle();
    // 50500 seconds are 14 h 1 min 40 s, enough to pass midnight but not ten o'clock of the next
    // morning. The window stays open meanwhile, and its reward is taken on 2 March.
    Play("clock +50500\nwait 2\ntap DailyChallengeRewardWindow/okButton");

    EXPECT_EQ(Game().Diamonds(), 42);
    // The reward belongs to the day on which the challenge was met, so taking it late must not use
    // up the new day's. The reminder stays at ten o'clock on 2 March for the same reason.
    EXPECT_TRUE(Challenges().RewardAvailable());
    EXPECT_TRUE(IsVisible("dailyChallengeButton/indicator"));
    EXPECT_THAT(Reminders(), testing::ElementsAre(DateTime(2027, 3, 2, 10)));
}

// Today's challenge asks for the skirt that the first doll wears, and opening her editor puts it on again.
class ChallengeMetAsTheEditorOpensTest : public StartedGameTest, public testing::WithParamInterface<bool> {
protected:
    // The save must be on disk before Start() reads it. Type 4 is the put-on-a-garment challenge,
    // and its item "13_001" joins the category "13" and the id "001" of what the doll wears.
    ChallengeMetAsTheEditorOpensTest() {
        Play(R"(write-file game/save.json '{"isNewVersionSave": true, "first_money_added": 1, )"
             R"("dolls": [{"id": 0, "features": [{"category": "13", "id": "001"}]}], "currentDailyChallenge": 4, )"
             R"("currentDailyChallengeOptionString": "13_001", )"
             R"("lastGeneratedDailyChallengeRewardTime": "2027-03-01 08:00:00"}')");
    }
};

TEST_P(ChallengeMetAsTheEditorOpensTest, SkipChallengeHoldsAlsoAsAScriptsFirstLine) {
    const bool skipped = GetParam();
    // Played before Start(), so the command has to act on the challenge that start-up loads from
    // the save.
    if (skipped) Play("skip-challenge");
    Start();
    OpenDoll();
    Play("wait 3");
    EXPECT_EQ(IsVisible("DailyChallengeRewardWindow"), !skipped);
    EXPECT_EQ(Game().saveData.currentDailyChallengeProgress, skipped ? 0 : 1);
    // Skipping marks today's reward as gotten and leaves the progress at 0. Without it the
    // challenge is met and the window shows, but the reward is not gotten until that window ends.
    EXPECT_EQ(Game().dailyChallengesManager->TodayRewardGotten(), skipped);
}

INSTANTIATE_TEST_SUITE_P(, ChallengeMetAsTheEditorOpensTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Skipped" : "NotSkipped"; });

// With the updates request failing, start-up never reaches the save and there is no challenge to
// skip. The command must then fail with a message that tells a script's author where to put it.
TEST_F(StartedGameTest, SkipChallengeSaysWhereItBelongsWhenStartUpCannotLoadTheSave) {
    Play("server fail /config/updates.json\nallow-errors");
    EXPECT_THAT([this] { Play("skip-challenge"); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr("belongs where start-up gets that far")));
}

}  // namespace
