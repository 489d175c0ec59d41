/*
 * Checks the coin and diamond counters while their animations run. A test sets the balance first
 * and then starts an animation with the old amount, since the panel counts from that amount to the
 * balance the game holds. Later tests change the balance or start another animation midway, and
 * look at where the counters end.
 */
#include "dressup/economy/MoneyPanel.h"

#include "core/game/GManager.h"
#include "engine/ui/Text.h"
#include "support/game/CabinetGameTest.h"

namespace dressup {
namespace {

using core::Game;

class MoneyPanelTest : public CabinetGameTest {
protected:
    void SetUp() override {
        ReachQuietCabinet();
        coins = Find("moneyText")->Get<engine::Text>();
    }

    // What the coin counter shows over that time, without repeats.
    std::string WatchCoins(int frames) const {
        std::string last = coins->GetText();
        std::string seen = last;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // Stores the new text and compares the old one with it, so a text is added once per
            // change, however many frames it stays.
            if (std::exchange(last, coins->GetText()) != coins->GetText()) {
                seen += " " + last;
            }
        }
        return seen;
    }

    engine::Ref<engine::Text> coins;
};

TEST_F(MoneyPanelTest, CountsUpAndDownInWholeStepsToTheBalance) {
    Game().SetMoney(85);
    Game().moneyPanel->PlayGetCoinsAnimation(50);
    // The gap of 35 is covered in ten steps: nine of 3 lead from 50 to 77, and the last jumps to
    // 85 to make up for the rounding. Downwards the gap is 12, so nine steps of 1 lead to 76 and
    // the last goes to 73.
    EXPECT_EQ(WatchCoins(180), "50 53 56 59 62 65 68 71 74 77 85");

    Game().SetMoney(73);
    Game().moneyPanel->PlayCoinsDecreaseAnimation(85);
    EXPECT_EQ(WatchCoins(60), "85 84 83 82 81 80 79 78 77 76 73");
}

TEST_F(MoneyPanelTest, ARewardBlocksInputUntilItEndsOnTheBalanceOfThatMoment) {
    Game().SetDiamonds(45);
    Game().moneyPanel->PlayGetDiamondsAnimation(40);
    RunSeconds(1);
    // The reward is still playing, so this tap must not open the settings.
    Tap(Find("settingsButton"));
    // The balance changes midway, and the counter has to end on 30 and not on the 45 it set out
    // for.
    Game().SetDiamonds(30);
    Play(R"(wait 2
            expect-gone SettingsWindow
            expect diamondText 30
            expect-count rewardIcon 0
            tap settingsButton
            expect SettingsWindow)");
}

TEST_F(MoneyPanelTest, AFlyingCoinLeavesNothingOfTheAnimationsThatItStops) {
    MoneyPanel& panel = *Game().moneyPanel;
    const engine::Color restingColor = coins->Color();
    Game().SetDiamonds(45);
    panel.PlayGetDiamondsAnimation(40);
    Game().SetMoney(20);
    panel.PlayCoinsDecreaseAnimation(50);
    panel.PlayCoinPulsation(0.5F, 2);
    RunSeconds(0.1);
    // Makes sure that the pulsation is visible by now; otherwise the checks for the resting colour
    // and scale at the end would prove nothing.
    ASSERT_NE(coins->Color(), restingColor);
    ASSERT_GT(Find("Coin")->LocalScale().x, 1);

    Game().SetMoney(23);
    // The flying coin cuts off all three animations, so their icons must go at once and both
    // counters must still reach their balances.
    panel.CreateFlyingCoinAnimation(*engine::Node::Create("spot"), 20);
    Play(R"(expect-count rewardIcon 0
            wait 1
            expect moneyText 23
            expect diamondText 45
            expect-gone flyingCoin
            tap settingsButton)");
    EXPECT_EQ(coins->Color(), restingColor);
    EXPECT_EQ(Find("Coin")->LocalScale().x, 1);
}

TEST_F(MoneyPanelTest, GarbagePaysAsFastAsItIsTapped) {
    Play("tap place0/dollPreview\nwait 0.1");
    for (int piece = 0; piece < 3; ++piece) {
        // Read anew before each tap, with no wait between the taps, so the pay must arrive with
        // the tap itself and not with the animation.
        const int before = Game().Money();
        Tap(Find("DollEditor/garbage"));
        EXPECT_THAT(Game().Money() - before, testing::AnyOf(2, 3, 4));
    }
    const std::string balance = std::to_string(Game().Money());
    Play("wait 1\nexpect moneyText " + balance + "\nexpect-json game/save.json /money " + balance);
}

}  // namespace
}  // namespace dressup
