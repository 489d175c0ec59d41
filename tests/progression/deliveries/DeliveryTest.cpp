/*
 * Follows deliveries from their stored text to the windows that show them. The first two tests
 * check the text format and the price of hurrying on their own; the others play them in the
 * editor. A DeliveryManager made anew takes up what Preferences hold, so a test writes those
 * first. It then adds the manager to the once-per-second list, through which orders arrive.
 */
#include "progression/deliveries/Delivery.h"

#include "engine/data/Clock.h"
#include "engine/data/Preferences.h"
#include "progression/deliveries/DeliveryInProgressWindow.h"
#include "progression/deliveries/DeliveryManager.h"
#include "support/game/EditorTest.h"

namespace progression {
namespace {

using core::Game;
using engine::DateTime;
using engine::TimeSpan;

TEST(DeliveryRulesTest, StoredOrdersReadBackAndDamageLosesNoOther) {
    // Due times are stored as seconds counted from this date, with their fraction.
    const DateTime start(2020, 1, 1);
    const std::vector<Delivery> orders{{"09_010", start.AddSeconds(220000000.123456), 7},
                                       {"bg_008", start.AddSeconds(5), -1}};
    EXPECT_EQ(WriteDeliveries(orders), "09_010|220000000.123456|7,bg_008|5|-1");
    EXPECT_EQ(ReadDeliveries(WriteDeliveries(orders)), orders);

    EXPECT_TRUE(ReadDeliveries("").empty());
    const std::vector<Delivery> rescued{{"a_1", start.AddSeconds(2.5), 0}, {"b_2", start, 0}};
    // "junk" has no fields, and "|5|1" and "|" have no name, so these are dropped. A named order
    // is kept whatever else is damaged: a_1 lacks its last number and gets 0, and b_2 gets 0 for
    // both, which makes it due at the start date.
    EXPECT_EQ(ReadDeliveries("junk,a_1|2.5,|5|1,b_2|soon|x,|"), rescued);
}

TEST(DeliveryRulesTest, HurryingCostsFiveCoinsAStepAndNeverNothing) {
    // A step that has begun is paid in full, and its edge lies between 205 and 206 seconds. 14400
    // seconds make 70 steps, 70 * 5 = 350. With no time left the price is 1, not 0.
    for (const auto& [seconds, coins] : {std::pair{0, 1}, {5, 5}, {205, 5}, {206, 10}, {14400, 350}}) {
        EXPECT_EQ(GetNowPrice(TimeSpan::FromSeconds(seconds)), coins) << seconds;
    }
}

class DeliveryTest : public EditorTest {
protected:
    static DeliveryInProgressWindow& Countdown() { return *Editor().deliveryInProgressWindow; }
    static void OrderAndWatch(const std::string& name) {
        // The order has to exist first, because the countdown stays hidden for an item that is not
        // under way.
        DeliveryManager::StartDelivery(name);
        Countdown().Show(Editor().GetFeatureItem(name));
    }
};

TEST_F(DeliveryTest, OrdersThatComeDueTogetherShareOneWindowAndFreeTheVans) {
    engine::Preferences::SetInt("deliveryStep", 9);
    Game().deliveryManager = std::make_unique<DeliveryManager>();
    // The list gets a bare pointer, so it has to be given this new manager; assigning the field
    // alone would not have it updated.
    Game().updatablesOncePerSecond.Add(Game().deliveryManager.get());
    const std::vector<std::string> names{"09_010", "15_012", "bg_008"};
    for (const std::string& name : names) {
        OrderAndWatch(name);
    }
    EXPECT_FALSE(DeliveryManager::DeliveryAvailable());
    // Three orders after step 9 leave the step at 10 rather than 12, so it stops rising there.
    EXPECT_EQ(engine::Preferences::GetInt("deliveryStep"), 10);

    // The id is read now because the stored orders are empty once all have arrived.
    const int notification = ReadDeliveries(engine::Preferences::GetString("deliveries")).back().notificationId;
    Play("wait 4.2\nexpect-gone DeliveryArrivedWindow");
    Play(R"(expect-file device.log '"notification.cancel","id":)" + std::to_string(notification) + "}'");
    Play("until DeliveryArrivedWindow\nexpect-gone DeliveryInProgressWindow\nexpect itemImage3 bg_008*");
    // The pictures spread evenly about the middle: the first of three stands at 150, the last at
    // -150.
    EXPECT_EQ(Find("itemImage1")->AnchoredPosition().x, 150);
    EXPECT_EQ(Find("itemImage3")->AnchoredPosition().x, -150);
    EXPECT_EQ(Game().saveData.gottenItems, names);
    // The default "missing" tells an emptied list from a key that was never written.
    EXPECT_EQ(engine::Preferences::GetString("deliveries", "missing"), "");
    EXPECT_TRUE(DeliveryManager::DeliveryAvailable());
}

// Its bundle may not have come this run, so the order is kept for a later one rather than lost.
TEST_F(DeliveryTest, AnOrderForAnItemThatTheCatalogueDoesNotKnowBringsNothingAndWaits) {
    // Both orders are due at 0 seconds, long past, so both come up at the first update. Only
    // 09_010 is handed over; zz_999 is written back with -1 in place of its notification id 1.
    engine::Preferences::SetString("deliveries", "zz_999|0|1,09_010|0|2");
    Game().deliveryManager = std::make_unique<DeliveryManager>();
    Game().updatablesOncePerSecond.Add(Game().deliveryManager.get());
    Play("until DeliveryArrivedWindow\nexpect itemImages/itemImage1\nexpect-gone itemImages/itemImage2");
    EXPECT_EQ(Game().saveData.gottenItems, std::vector<std::string>{"09_010"});
    EXPECT_EQ(Editor().DeliveredItems, std::vector<std::string>{"09_010"});
    EXPECT_EQ(engine::Preferences::GetString("deliveries", "missing"), "zz_999|0|-1");
}

TEST_F(DeliveryTest, HurryingIsPaidOnceAndOnlyForAnItemThatIsNotDue) {
    // A fresh order costs 5 coins to hurry, so 4 must open the other window and leave the order
    // running, while exactly 5 must do.
    Game().SetMoney(4);
    OrderAndWatch("09_010");
    Play("tap DeliveryInProgressWindow/getNowButton\ntap NotEnoughMoneyWindow/okButton");
    EXPECT_GT(DeliveryManager::GetDeliveryTime("09_010"), engine::Clock::Now());

    Game().SetMoney(5);
    Countdown().OnGetNowClick();
    EXPECT_EQ(Game().Money(), 0);
    // The hurried order is gone, so the window must not open for it and offer a second payment.
    Countdown().Show(Editor().GetFeatureItem("09_010"));
    EXPECT_TRUE(Countdown().Hidden());

    Game().SetMoney(5);
    OrderAndWatch("09_016");
    // The order is now due, but no update has run to hand it over. The click has to notice this
    // itself and take nothing.
    engine::Clock::Shift(TimeSpan::FromSeconds(5));
    Countdown().OnGetNowClick();
    EXPECT_EQ(Game().Money(), 5);
}

TEST_F(DeliveryTest, TheListSkipsUnknownItemsAndScrollsToItsLastRow) {
    Editor().DeliveredItems = {"15_009", "99_999", "15_012", "15_016"};
    DeliveryManager::StartDelivery("09_010");
    DeliveryManager::StartDelivery("09_016");
    // Three known finished items and two orders under way make five rows; 99_999 gets none.
    Play("clock -100\nwait 0.1\ntap showDeliveriesButton\nexpect-count scrollableArea/itemImage 5");
    Play("expect-gone scrollableArea/15_016\ndrag scrollableArea/15_009 by:0,-400 1\nwait 1");
    Play("tap scrollableArea/15_016/tryOnButton\nuntil-reachable itemStrip/15_016");
    // Trying an item on closes the list, and its rows must be gone with it.
    EXPECT_EQ(Find("AllActiveAndFinishedDeliveriesWindow")->Require("scrollableArea")->ChildCount(), 0);
}

}  // namespace
}  // namespace progression
