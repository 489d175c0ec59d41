/*
 * Plays the weekly contest in a whole game against the test server, from sending a doll through
 * voting to the leaderboard, rewards and bans. The server's own script answers as a rule; where a
 * test needs certain contestants or a broken answer, it overrides the script for a moment and
 * restores it. Clock jumps move the contest from sending to voting and on to the next week.
 * Outcomes are read from the screens, the contest manager, the preferences and the server's
 * ledger.
 */
#include <gmock/gmock.h>

#include <mutex>

#include "contests/weekly/ContestManager.h"
#include "contests/weekly/ContestRatingItems.h"
#include "contests/weekly/ContestRewardWindow.h"
#include "contests/weekly/ServerManager.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/records/DollData.h"
#include "core/web/MonoTextureLoader.h"
#include "dressup/cabinet/CabinetManager.h"
#include "dressup/economy/PlayerInventory.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Preferences.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/game/CabinetGameTest.h"

namespace contests {
namespace {

using core::Game;

// Status, uploads, votes and money statistics share this one address, so overriding it affects all
// of them until it is restored.
const std::string SCRIPT = "/pimbo-dolls/contest/script2.php";

class ContestTest : public CabinetGameTest {
protected:
    static ContestManager& Contest() { return *Game().contestManager; }

    void OpenContest() { Play("until-reachable contestWindowButton\ntap contestWindowButton\nwait 1"); }
    void OpenVoting() {
        // 345600 seconds are four days, which brings the contest to its voting stage. The clock
        // moves first, so that the status read on the way to the cabinet already reports voting.
        Play("clock +345600");
        ReachCabinet();
        OpenContest();
    }
    void OpenSendWindow() { Play("tap chooseButton\ntap place0/dollPreview\nwait 0.5"); }
    // Has the game ask for its status and receive the given text. The short wait lets the answer
    // arrive before the script is restored; without restoring it, later requests would get the
    // same text.
    void GetStatus(const std::string& text) {
        Server().Override().Answer(SCRIPT, text);
        Contest().CheckNeedRequestStatus();
        Play("wait 0.1");
        Server().Override().Restore(SCRIPT);
    }

    std::string Entry(const std::string& id, int score) {
        // The comma after the score leaves the effect field empty and ^ closes the entry. An entry
        // in a contestants list needs one more field, such as "1,", in front.
        return fmt::format("{},{}/pimbo-dolls/contest/samples/Mia.png,{},^", id, Server().BaseUrl(), score);
    }

    // Three winners who all show the same picture, one that the test serves, so that no pair of the voting has it.
    std::string WinnersWith(const std::string& picture) {
        std::string list;
        for (int place = 1; place <= 3; ++place) {
            list += fmt::format("{},{},{},^", place, PictureUrl(picture), 4 - place);
        }
        return "winners=" + list;
    }
    std::string PictureUrl(const std::string& picture) { return Server().BaseUrl() + "/w/" + picture + ".png"; }

    // A row as its place and score, a header as "#" and a gap as "...".
    static std::string Leaderboard() {
        std::string shown;
        for (const auto& entry : Find("ContestScreen")->Require("contestantsScrollRect/content")->Children()) {
            if (entry->Get<ContestRatingItem>()) {
                shown += fmt::format("{}:{} ", entry->Require<engine::Text>("placeText")->GetText(),
                                     entry->Require<engine::Text>("ratingText")->GetText());
            } else {
                shown += entry->Get<ContestRatingGroupItem>() ? "# " : "... ";
            }
        }
        return shown;
    }
};

TEST_F(ContestTest, RequestsSentTogetherEachGetTheirOwnAnswer) {
    ReachCabinet();
    std::string status;
    std::string balance;
    // Both requests leave before either answer arrives, so a client that kept a single callback
    // would mix them up.
    Game().serverManager->RequestCurrentStatus([&](const std::string& text) { status = text; }, {});
    Game().serverManager->SendMyMoneyStatistics([&](const std::string& text) { balance = text; });
    Play("wait 0.2");
    EXPECT_THAT(status, testing::HasSubstr("winners="));
    EXPECT_EQ(balance, "money=saved");
}

TEST_F(ContestTest, EachRequestCarriesOnlyItsOwnFieldsAndAStoredIdWins) {
    // Stored before the game starts, so that the client takes this id instead of making a new one.
    engine::Preferences::SetString(ServerManager::HARDWARE_ID_KEY, "com.example.kept_1");
    ReachCabinet();
    // The handler fills the list while the server answers, so handler and test both take the lock
    // before touching it.
    std::mutex guard;
    std::vector<std::map<std::string, std::string>> forms;
    Server().Override().Answer(SCRIPT, [&](const server::Request& request) {
        std::map<std::string, std::string> form;
        for (const auto& [name, field] : request.fields) form[name] = field.content;
        const std::lock_guard lock(guard);
        forms.push_back(std::move(form));
        return std::optional<server::Response>({.body = "ok"});
    });
    ServerManager& client = *Game().serverManager;
    const std::string png(200, 'p');
    const auto send = [this](const std::function<void()>& request) {
        request();
        // Waiting after each request fixes the order in which the forms are recorded.
        Play("wait 0.3");
    };
    send([&] { client.SendContestant(png, ""); });
    send([&] { client.SendContestant(png, "stars"); });
    send([&] { client.Vote("com.example_2", true, false); });
    send([&] { client.Vote("com.example_2", false, true); });
    Server().Override().Restore(SCRIPT);

    // The upload code is the MD5 of the salt followed by the decimal values of ten bytes of the
    // picture. 'p' is 112, so the digits are "112" ten times over. As the whole picture is one
    // repeated byte, it does not matter here which ten are taken.
    std::string digits;
    for (int each = 0; each < 10; ++each) digits += std::to_string(static_cast<int>('p'));
    const std::string code = ServerManager::CreateMD5(core::BuildSettings().contestSalt + digits);
    using Form = std::map<std::string, std::string>;
    const Form upload{{"request_type", "2"}, {"user_id", "com.example.kept_1"}, {"image_data", png}, {"code", code}};
    Form withEffect = upload;
    withEffect["effect_key"] = "stars";
    const Form vote{{"request_type", "3"}, {"user_id", "com.example.kept_1"}, {"candidate_id", "com.example_2"}};
    Form cancel = vote;
    cancel["request_type"] = "4";
    cancel["cancel"] = "1";
    const std::lock_guard lock(guard);
    // The forms must match field for field. An effect_key in the first upload, or one carried over
    // from the second upload into a vote, would fail the test.
    EXPECT_THAT(forms, testing::ElementsAre(upload, withEffect, vote, cancel));
}

TEST_F(ContestTest, AMalformedAnswerChangesNothing) {
    OpenVoting();
    const std::string before = Leaderboard();
    Play("allow-errors OnGetCurrentStatusError");
    // The two valid parts stand before the broken week number. Had they been applied as they were
    // read, the status would now be 0 and the list empty.
    GetStatus("contest-status=0|contestants=|week-number=soon");
    // The failure must also take away the blocker, or the screen could not be used any more.
    EXPECT_FALSE(Game().cabinetManager->blockerPreloader->ActiveSelf());
    EXPECT_EQ(Contest().ContestStatus, 1);
    EXPECT_GT(Contest().contestants.size(), 40U);
    EXPECT_EQ(Leaderboard(), before);
    Play("expect-error OnGetCurrentStatusError\ntap ContestScreen/backButton");
}

TEST_F(ContestTest, RunningOutOfPairsUnlocksTheGameAndKeepsThePlaceInTheCycle) {
    OpenVoting();
    Play("tap contestOptionItem1/card");
    // A single contestant cannot form a pair, so voting runs dry after one vote.
    GetStatus("contestants=1," + Entry("only", 1));
    Play("wait 1.5\nexpect noPairPanel");
    EXPECT_FALSE(Game().Frozen());

    // Coming back into focus makes the game ask again, and the restored script supplies pairs. One
    // vote before the shortage and four after it make the five that bring the cycle's reward; a
    // count that had started again would stand at four.
    Play("focus lost\nfocus gained\nwait 1\nrepeat 4\ntap contestOptionItem1/card\nwait 2\nend");
    Play("expect cycleRewardButton");
}

TEST_F(ContestTest, APictureThatFailedTakesNoVoteAndIsAskedForAgain) {
    Play("server fail /pimbo-dolls/contest/samples/*");
    OpenVoting();
    // A card without its picture must not take the vote, nor leave the game frozen while waiting
    // for one.
    Play("tap contestOptionItem1/card");
    EXPECT_FALSE(Game().Frozen());
    Play("server restore\nfocus lost\nfocus gained\nwait 1\nexpect contestOptionItem1/portraitImage");

    const engine::Sprite shown = Find("contestOptionItem2/portraitImage")->Get<engine::Image>()->GetSprite();
    // Unloading is refused while a view still shows the picture, so its texture stays valid.
    EXPECT_FALSE(core::MonoTextureLoader::UnloadTexture(shown.Name()));
    EXPECT_TRUE(shown.GetTexture());
}

TEST_F(ContestTest, APictureThatNoViewShowsAnyMoreIsLetGoAndOneStillShownIsNotFetchedAgain) {
    Server().Override().Answer("/w/*", engine::Picture(4, 2).EncodePng());
    const auto kept = [this](const std::string& picture) {
        return core::MonoTextureLoader::isTextureLoadedorLoading(PictureUrl(picture));
    };
    ReachCabinet();
    OpenContest();
    Play("tap leadersTab");
    GetStatus(WinnersWith("a"));
    Play("wait 1");
    ASSERT_TRUE(kept("a"));
    GetStatus(WinnersWith("a"));  // The rows are made again, in one frame.
    Play("wait 1");
    EXPECT_TRUE(kept("a"));
    // The new rows took over the loaded picture: there has still been just one request for it.
    EXPECT_EQ(Server().RequestCount("/w/a.png"), 1);

    // Holds back picture b so that its rows are replaced by c's while it is still loading. Once it
    // arrives nobody shows it, so it must be let go and not be asked for again.
    Server().Override().Stall("/w/b.png");
    GetStatus(WinnersWith("b"));
    GetStatus(WinnersWith("c"));
    Server().Override().Restore("/w/b.png");
    Play("wait 1");
    EXPECT_EQ(Server().RequestCount("/w/b.png"), 1);
    EXPECT_FALSE(kept("a"));
    EXPECT_FALSE(kept("b"));
    EXPECT_TRUE(kept("c"));
    Play("expect leadersScreen/portraitImage");
}

TEST_F(ContestTest, ADollSentBeforeTheWeekIsKnownCountsForThatWeek) {
    Play("allow-errors ServerManager\nserver fail " + SCRIPT);
    ReachCabinet();
    OpenContest();
    Play("tap leadersTab\nexpect noResultsPanel\ntap contestantsTab");
    OpenSendWindow();
    // With the script failing the week is still unknown, and 0 stands for that.
    ASSERT_EQ(Contest().WeekNumber, 0);
    // The week has to be learnt before the sending is recorded. Otherwise the mark would go under
    // contestant_sent_0 and the doll would not count for the real week.
    Play("server restore\ntap buttonSendToContest\nwait 1");
    Play(fmt::format("expect-json preferences.json /contestant_sent_{} 1", Contest().WeekNumber));
    EXPECT_FALSE(engine::Preferences::HasKey("contestant_sent_0"));
}

TEST_F(ContestTest, ADollSentAfterAWeekInTheEditorCountsForTheNewWeek) {
    ReachCabinet();
    Play("tap place0/dollPreview\nuntil sendDollToContestButton\nwait 1");
    const int oldWeek = Contest().WeekNumber;
    // The script fails from here on, so the game cannot learn of the new week while the clock
    // moves seven days ahead. It has to find out when the doll is sent.
    Play("tap sendDollToContestButton\nwait 0.5\nallow-errors ServerManager\nserver fail " + SCRIPT);
    Play("clock +604800\nwait 2\nserver restore\ntap buttonSendToContest\nwait 1");
    Play(fmt::format("expect-json preferences.json /contestant_sent_{} 1", oldWeek + 1));
    EXPECT_FALSE(engine::Preferences::HasKey(fmt::format("contestant_sent_{}", oldWeek)));
}

TEST_F(ContestTest, AGameLeftMinimisedForDaysFollowsTheWeekWithoutTheScreen) {
    ReachCabinet();
    const std::string send = "tap sendDollToContestButton\nwait 0.5\ntap buttonSendToContest\nwait 3";
    Play("tap place0/dollPreview\nuntil sendDollToContestButton\nwait 1\n" + send);
    // Taken after the first doll was sent, so the comparison below covers the payment for the
    // second one alone.
    const int coins = Game().Money();
    // Four days on the contest is voting and the editor offers no sending. Three more days, 259200
    // seconds, start a new week in which the same doll can be sent again.
    Play("clock +345600\nwait 2\nexpect-gone sendDollToContestButton");
    Play("clock +259200\nwait 2\n" + send);
    EXPECT_EQ(Game().Money(), coins + Contest().contestData.takePartPrice);
    Play("tap DollEditorInterface/backButton\nuntil contestWindowButton/indicator");
}

TEST_F(ContestTest, TheTimerRunsBehindTheEditorAndABanLeavesItOpen) {
    ReachCabinet();
    GetStatus("time-until-next-status=5");
    // The ban is set on the server while the editor is open. The wait of 61 seconds leaves it to
    // the timer to ask for the status and find the ban, as the contest screen is not there to do
    // it.
    Play("tap place0/dollPreview\nuntil sendDollToContestButton\ncontest ban-for-week\nwait 61");
    // Closing the ban window leaves the player in the editor, without the button for sending.
    Play("tap ContestBannedForAWeekWindow/okButton\nexpect-gone CabinetInterface\nexpect-gone sendDollToContestButton");
}

TEST_F(ContestTest, AnUnknownEffectIsNoneAndAStubOfAPreviewIsMissing) {
    ReachCabinet();
    OpenContest();
    // An id that no loaded effect has. The doll can still be sent, with no effect and at the price
    // without one.
    Game().saveData.dolls.at(0)->effectId = "gone";
    Play("allow-errors gone");
    OpenSendWindow();
    Play("expect textSendCoinPrice \"* 50!\"\ntap buttonSendToContest\nuntil-reachable changeButton");
    Play(
        "expect-json game/save.json /money 100\nexpect-json server/contest/ledger.json /weeks/0/1/entries/0/effectKey "
        "''");

    // The file exists but holds no picture, so the doll counts as having no preview and the
    // sending window must not open for it.
    Play("write-file game/previews/0.png short\ntap changeButton\ntap place0/dollPreview\nwait 0.5");
    Play("expect-gone SendDollToContestWindow");
}

TEST_F(ContestTest, TheToggleOffersTheNextEffectAndTheEditedDollTakesTheOneSent) {
    ReachCabinet();
    Play("tap place0/dollPreview\nuntil DollEditorInterface\nscroll-to categoryStrip/btn_ef\ntap categoryStrip/btn_ef");
    // The toggle goes on, off and on again, and each time it goes on it offers the next effect.
    // Three taps therefore pass "hearts" and end on "butterflies".
    Play("tap sendDollToContestButton\nwait 0.5\nrepeat 3\ntap effectToggle\nend\ntap buttonSendToContest\nwait 0.5");
    Play("expect-json server/contest/ledger.json /weeks/0/1/entries/0/effectKey butterflies");
    EXPECT_EQ(Game().Money(), 300);
    // Sending also changes the doll open in the editor, so that it wears what was sent.
    EXPECT_EQ(Game().dollEditorManager->DollDataEditingRightNow().effectId, "butterflies");
}

TEST_F(ContestTest, ADollFromAnotherAppOffersThatApp) {
    OpenVoting();
    // The part of the id before the underscore names the app. The first entry comes from this game
    // and must not show the button; the second comes from another app. The scores 22 and 11 serve
    // to find the rows.
    GetStatus("winners=" + Entry("com.mopplewick.pimbodolls_1", 22) + Entry("com.mopplewick.pimbobakery_2", 11));
    Play(
        "tap leadersTab\nwait 1\ntap leadersScreen/text=22\nwait 0.5\nexpect-gone "
        "ContestantDollWindow/crossPromoButton");
    Play("tap ContestantDollWindow/closeButton\ntap leadersScreen/text=11\nwait 0.5");
    Play("tap ContestantDollWindow/crossPromoButton\nexpect-file device.log pimbobakeryan");
}

TEST_F(ContestTest, OnlyAnItemRewardBringsAnItemAndTheAlternativeReward) {
    ReachCabinet();
    Game().contestRewardWindow->Show({.coins = 7});
    Play("expect ContestRewardWindow/ordinaryRewardImage\nexpect-gone mainRewardView/diamondsContainer");
    // 50 coins at the start and 7 from the reward.
    EXPECT_EQ(Game().Money(), 57);
    EXPECT_TRUE(dressup::PlayerInventory::GetAllNewItems().empty());

    Game().contestRewardWindow->Show({.coins = 7, .giveRandomItem = true});
    // 57 + 7 + 100: the alternative reward of 100 coins comes on top of the item, not in its
    // place.
    EXPECT_EQ(Game().Money(), 164);
    EXPECT_EQ(dressup::PlayerInventory::GetAllNewItems().size(), 1U);
}

TEST_F(ContestTest, TheLeaderboardGroupsItsRowsAndSortsAgainAfterAVote) {
    OpenVoting();
    core::ContestData& rules = Contest().contestData;
    // Shows two places at the head, the player, and a tail that starts at the last place. Headers
    // go before places 2 and 7, and each score is raised by 100.
    rules.leaderBoardLength = 2;
    rules.leaderBoardLastLength = 0;
    rules.contestantsRangeGroups = {{.startPlace = 2}, {.startPlace = 7}};
    rules.trickUser = true;
    rules.addScoreToAllContestants = 100;
    std::string list;
    for (int place = 1; place <= 7; ++place) {
        list += "1," + Entry(place == 4 ? Game().serverManager->GetHardwareId() : std::to_string(place), 8 - place);
    }
    // Cuts off the last ^, which would count as an eighth, empty entry and push place 7 out of the
    // tail.
    GetStatus("contestants=" + list.substr(0, list.size() - 1));
    // Place 1 has 8 - 1 = 7 points and shows 107. The gap stands for place 3; after the player at
    // 4 the header of place 7 takes the place of a gap.
    EXPECT_EQ(Leaderboard(), "1:107 # 2:106 ... 4:104 # 7:101 ");

    Contest().Voted("2", true, false, "prev-vote=cancelled|vote=accepted");
    // The change from minus to plus is worth 2, so 106 becomes 108 at once. The row keeps its
    // position until the tab is opened again, when it moves to first place.
    EXPECT_EQ(Leaderboard(), "1:107 # 2:108 ... 4:104 # 7:101 ");
    Play("tap leadersTab");
    EXPECT_EQ(Leaderboard(), "1:108 # 2:107 ... 4:104 # 7:101 ");
}

TEST_F(ContestTest, ThePlayersRowIsCentred) {
    ReachCabinet();
    OpenContest();
    std::string list;
    // Place 15 of 40 lies far enough from both ends for the list to scroll it to the middle; a row
    // near an end could not be centred.
    for (int place = 1; place <= 40; ++place) {
        list += Entry(place == 15 ? Game().serverManager->GetHardwareId() : std::to_string(place), 1);
    }
    GetStatus("winners=" + list);
    Play("tap leadersTab\nwait 1");
    EXPECT_NEAR(Find("ownTag")->Parent()->Position().y, Find("leadersScreen/viewport")->Position().y, 1);
}

TEST_F(ContestTest, AContestWithoutPrizesHasNoButtons) {
    // The contest is enabled but its data names no prizes, so neither the cabinet nor the editor
    // may offer it.
    Play(R"(server answer /config/updates.json '{"contestData":{"enabled":true}}')");
    ReachCabinet();
    Play("wait 1\nexpect-gone contestWindowButton\ntap place0/dollPreview\nuntil DollEditorInterface");
    Play("expect-gone sendDollToContestButton");
}

}  // namespace
}  // namespace contests
