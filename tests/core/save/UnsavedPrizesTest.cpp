#include "contests/challenges/DailyChallengeRewardWindow.h"
#include "contests/weekly/ContestManager.h"
#include "core/records/ContestData.h"
#include "engine/data/Json.h"
#include "events/bridge/GameEventApiBridge.h"
#include "progression/pets/PetTokensWindow.h"
#include "support/game/DiaryGameTest.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using core::Game;
using engine::Files;
using engine::Json;

class UnsavedPrizesTest;

// A prize and the place where its mark, that it was taken, is stored.
struct Payer {
    using Step = std::function<void(UnsavedPrizesTest&)>;

    std::string name;
    Step prepare;
    Step pay;
    std::string markFile;  // Under the home.
    std::string markKey;   // The top-level keys that begin so.
    std::string message;   // What the player is told while the save cannot be written, if anything.
};

void PrintTo(const Payer& payer, std::ostream* stream) {
    *stream << payer.name;
}

class UnsavedPrizesTest : public DiaryGameTest, public testing::WithParamInterface<Payer> {
public:
    using DiaryGameTest::CompleteAllTasks;
    using DiaryGameTest::Diaries;
    using DiaryGameTest::Diary;
    using DiaryGameTest::Give;
    using GameTest::Play;
    using GameTest::Steps;

protected:
    static std::string InHome(const std::string& name) { return Files::Join(Files::Home(), name); }
    static std::string SavePath() { return InHome("game/save.json"); }

    // What the next start would read: a save that is blocked is read from its copy.
    static Json Stored(const std::string& name) {
        const std::string path =
            name == "game/save.json" && fs::is_directory(SavePath()) ? SavePath() + ".bak" : InHome(name);
        return Json::Parse(Files::Read(path).value_or("{}"), path);
    }
    static std::string StoredMark(const Payer& payer) {
        std::string mark;
        const Json stored = Stored(payer.markFile);
        for (const auto& member : stored.Members()) {
            if (member.key.starts_with(payer.markKey)) mark += member.key + "=" + member.value.Dump() + ";";
        }
        return mark;
    }
    static std::string StoredBalances() {
        const Json save = Stored("game/save.json");
        return save["money"].Dump() + "/" + save["diamonds"].Dump() + "/" + save["freePetTokens"].Dump();
    }
};

// Whatever becomes of the save, the next start finds a prize's payment and its mark both stored, or neither: a mark
// waits for the save that holds its payment, and is stored once there is one.
TEST_P(UnsavedPrizesTest, APrizeIsMarkedTakenOnlyOnceTheSaveHoldsItsPayment) {
    const Payer& payer = GetParam();
    Start();
    AllowError("save.json");
    AllowError("the game cannot be saved");
    payer.prepare(*this);
    ASSERT_TRUE(Game().Save());
    engine::Preferences::Save();
    const std::string markBefore = StoredMark(payer);
    const std::string balancesBefore = StoredBalances();

    // As on a full disk: the save cannot be written, while the diary and the preferences beside it can.
    Play("block-file game/save.json");
    payer.pay(*this);
    if (!payer.message.empty()) Play("expect InfoWindow \"" + payer.message + "\"");
    engine::Preferences::Save();
    EXPECT_EQ(StoredMark(payer), markBefore);
    EXPECT_EQ(StoredBalances(), balancesBefore);

    Play("unblock-file game/save.json");
    EXPECT_TRUE(Game().Save());
    engine::Preferences::Save();
    EXPECT_NE(StoredMark(payer), markBefore);
    EXPECT_NE(StoredBalances(), balancesBefore);
    EXPECT_THAT(Game().saveData.paidPrizes, testing::IsEmpty());
}

using progression::DiarySimpleTaskInfo;
using progression::DiarySimpleTaskType;
using Test = UnsavedPrizesTest;

std::vector<Payer> EveryPayer() {
    return {
        Payer{"DiaryTask",
              [](Test& test) {
                  test.Give<DiarySimpleTaskInfo>(DiarySimpleTaskType::MakePhoto);
                  test.Diaries().SaveDiary();
              },
              [](Test& test) { test.Diaries().OnDollMakePhoto(*Game().saveData.dolls.front()); },
              "game/diary_save.json", "tasksForDolls"},
        Payer{"DiaryMainPrize",
              [](Test& test) {
                  test.CompleteAllTasks();
                  test.Diaries().SaveDiary();
              },
              [](Test& test) { test.Diaries().ClaimMainPrise(test.Diary(), 1); }, "game/diary_save.json",
              "tasksForDolls"},
        Payer{"EventStage",
              [](Test& test) {
                  test.Play("until-reachable EventButton/button");
                  Game().gameEventApiBridge->OnDressUpTaskComplete();
                  test.Play("tap EventButton/button\nwait 1\n" + Test::Steps("open-gift"));
              },
              [](Test& test) { test.Play(Test::Steps("take-gift")); }, "preferences.json", "tsc.v1_",
              "The game cannot save*"},
        Payer{"ContestReward", [](Test& /*test*/) { Game().contestManager->WeekNumber = 9; },
              [](Test& /*test*/) {
                  Game().contestManager->GetReward({core::RewardData{.coins = 20, .diamonds = 2}}, nullptr);
              },
              "preferences.json", "contest_reward_got_"},
        Payer{"PetToken",
              [](Test& test) {
                  Game().SetMoney(1000);
                  test.Play("tap petTokensButton\ntap PetTokensWindow/deliveryButton");
              },
              [](Test& test) {
                  Game().petTokensWindow->OnGetNowClick();
                  test.Play("wait 2");
              },
              "preferences.json", "pet_token_delivery_date"},
        Payer{"DailyReward", [](Test& test) { test.Play("until-reachable dailyRewardButton\ntap dailyRewardButton"); },
              [](Test& test) { test.Play("tap getRewardButton\nwait 1"); }, "game/save.json",
              "lastGottenDailyRewardTime"},
        Payer{"DailyChallenge", [](Test& /*test*/) { Game().saveData.currentDailyChallengeProgress = 100; },
              [](Test& /*test*/) {
                  Game().dailyChallengeRewardWindow->Show();
                  Game().dailyChallengeRewardWindow->Hide();
              },
              "game/save.json", "lastGottenDailyChallengeRewardTime"},
        Payer{"TimedGift",
              [](Test& test) {
                  test.Play("until giftButton/indicator\ntap giftButton\nuntil-reachable RewardVideoWindow/getButton");
              },
              [](Test& test) { test.Play("tap RewardVideoWindow/getButton\nuntil-gone RewardVideoWindow"); },
              "game/save.json", "nextRewardVideoTime"}};
}

std::vector<Payer> MarkedInThePreferences() {
    std::vector<Payer> payers = EveryPayer();
    std::erase_if(payers, [](const Payer& payer) { return payer.markFile != "preferences.json"; });
    return payers;
}

INSTANTIATE_TEST_SUITE_P(EveryPayer, UnsavedPrizesTest, testing::ValuesIn(EveryPayer()),
                         [](const auto& info) { return info.param.name; });

// The other way round: the save holds the payment but the preferences cannot take the mark. The journal keeps the
// prize as taken, so that the next start stores its mark rather than offering it again.
using UnstorableMarksTest = UnsavedPrizesTest;

TEST_P(UnstorableMarksTest, APrizeStaysTakenUntilItsMarkIsStored) {
    const Payer& payer = GetParam();
    Start();
    AllowError("preferences.json");
    payer.prepare(*this);
    ASSERT_TRUE(Game().Save());
    ASSERT_TRUE(engine::Preferences::Save());

    Play("block-file preferences.json");
    payer.pay(*this);
    Play("wait 1");
    EXPECT_FALSE(engine::Preferences::Save());
    EXPECT_TRUE(Game().Save());
    EXPECT_NE(Stored("game/save.json")["paidPrizes"].Dump(), "[]");
}

INSTANTIATE_TEST_SUITE_P(PayersWithAMarkInThePreferences, UnstorableMarksTest,
                         testing::ValuesIn(MarkedInThePreferences()), [](const auto& info) { return info.param.name; });

}  // namespace
