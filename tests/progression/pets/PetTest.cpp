/*
 * Checks how a pet's hunger, its mood and the pool of pet tokens change, first as plain rules and
 * then in the running game. Free tokens are kept in the save while the date of a delivery is kept
 * in the preferences, so the two are never written in one step. A delivery that has been paid out
 * is marked in the save's paidPrizes until its date is struck off. The last tests stop or block
 * the game between those steps and check that no token is lost, doubled or charged twice.
 */
#include "core/records/AdditionalDollData.h"
#include "core/save/SaveFile.h"
#include "engine/data/Clock.h"
#include "progression/pets/PetRules.h"
#include "progression/pets/PetTokensWindow.h"
#include "progression/pets/Tamagotchi.h"
#include "support/game/EditorTest.h"
#include "support/game/StartedGameTest.h"

namespace progression {
namespace {

using core::Game;

// Hunger runs from 0 to 100, where 100 is full, and the time is in seconds.
core::AdditionalDollData FedTo(float hunger, float time) {
    core::AdditionalDollData care;
    care.lastHungerValue = hunger;
    care.lastHungerTimeCheck = time;
    return care;
}

TEST(PetRulesTest, HungerFallsOverTwoDaysAndStaysInRange) {
    // A full pet empties in 172800 seconds, so 36000 seconds take 20.83 points off 50.
    EXPECT_NEAR(HungerAt(FedTo(50, 1000), 37000), 29.17, 0.01);
    EXPECT_EQ(HungerAt(FedTo(50, 1000), 900000), 0);
    EXPECT_EQ(HungerAt(FedTo(90, 900000), 1000), 100);  // The clock was set back.
    // Falling 5 points takes 8640 seconds, counted from the last feeding at 1000. A pet already at
    // the level gives 0, as the next line shows.
    EXPECT_EQ(TimeOfHunger(FedTo(80, 1000), 75, 1000), 9640);
    EXPECT_EQ(TimeOfHunger(FedTo(75, 1000), 75, 1000), 0);

    // Five moods lie 25 points apart and the nearest is taken, with halves going to the even
    // index: 12.5 gives 0 and 37.5 gives 2. Hunger out of range is held to the first or last mood.
    for (const auto& [hunger, mood] : {std::pair{-5.0F, 0}, {12.5F, 0}, {13, 1}, {37.5F, 2}, {87.5F, 4}, {140, 4}}) {
        EXPECT_EQ(MoodIndex(hunger, 5), mood) << hunger;
    }
}

TEST(PetRulesTest, HurryingATokenCostsFifteenCoinsAStep) {
    // A step is a tenth of a day, 8640 seconds, and one that has begun is paid in full: 43000
    // seconds are just under five steps and cost 75. A time already past costs nothing.
    for (const auto& [seconds, coins] : {std::pair{86400, 150}, {43000, 75}, {1, 15}, {-90000, 0}}) {
        EXPECT_EQ(TokenGetNowPrice(engine::TimeSpan::FromSeconds(seconds)), coins) << seconds;
    }
}

class PetTest : public EditorTest {
protected:
    void Adopt() { Play("tap petTab\ntap itemStrip/p01_001\ntap NewPetCongratulationsWindow/okButton"); }
};

TEST_F(PetTest, AFullPetRefusesOnceAndEarnsADiamondEveryFourHours) {
    // Without a pet there is no hunger to wait for, and the answer is -1.
    EXPECT_EQ(Tamagotchi::PetHungerTime(Record(), 25), -1);
    Adopt();
    Play("tap foodTab");
    Editor().tamagotchi->Feed(70);
    Play("until-gone hungerBar");
    EXPECT_EQ(Editor().additionalDollData->lastHungerValue, 100);
    EXPECT_EQ(Game().Diamonds(), 41);

    // The first tap on a full pet is refused and costs nothing, and the second feeds it for 2
    // coins. No diamond comes of it, because the last one was earned moments ago.
    Play("tap itemStrip/f01_001\nuntil hungerBar");
    EXPECT_EQ(Game().Money(), 50);
    Play("tap itemStrip/f01_001\nwait 2");
    EXPECT_EQ(Game().Money(), 48);
    EXPECT_EQ(Game().Diamonds(), 41);

    // Four hours are 14400 seconds, so this is just past them.
    Play("clock +14500\ntap itemStrip/f01_001\nwait 2");
    EXPECT_EQ(Game().Diamonds(), 42);
}

TEST_F(PetTest, TheTokenWindowCountsThePetsAfreshBeforeItTrimsThePool) {
    Adopt();
    Play("tap doneButton\nuntil-reachable petTokensButton");
    // A stale count of four would leave no room for the free token. Counted afresh there is one
    // pet and one free token, hence 2/4.
    Tamagotchi::occupiedTokens = 4;
    Play("tap petTokensButton\nexpect tokenNumberText 2/4\ntap PetTokensWindow/closeButton");
    EXPECT_EQ(Game().PetTokens(), 1);

    Game().SetPetTokens(4);
    Play("tap petTokensButton\nexpect tokenNumberText 4/4\nexpect-gone PetTokensWindow/deliveryButton");
    Play("expect-gone petTokensButton/indicator");
    // One pet and four free tokens make five, one above the pool of four, so a free one is taken
    // away.
    EXPECT_EQ(Game().PetTokens(), 3);
}

using PetTokensTest = StartedGameTest;

TEST_F(PetTokensTest, HurryingATokenIsPaidOnceAndNeverOnCredit) {
    // A date that cannot be read counts as no delivery, so a new one can be ordered below.
    engine::Preferences::SetString("pet_token_delivery_date", "some day");
    Start();
    Play("tap petTokensButton\ntap PetTokensWindow/deliveryButton");
    Play("tap PetTokensWindow/getNowButton\ntap NotEnoughMoneyWindow/okButton\nwait 2");
    EXPECT_EQ(Game().PetTokens(), 2);

    Game().SetMoney(400);
    Game().petTokensWindow->OnGetNowClick();
    // The second click comes before any frame has run, and still only 150 of the 400 coins are
    // taken.
    Game().petTokensWindow->OnGetNowClick();
    Play("until tokenNumberText 3/4\nwait 2\nexpect-json game/save.json /money 250");
    EXPECT_EQ(Game().PetTokens(), 3);
    EXPECT_EQ(engine::Preferences::GetString("pet_token_delivery_date"), "");
}

// The game was killed after the token went into the save and before its delivery was struck off.
TEST_F(PetTokensTest, ATokenSavedBeforeAKillIsNeitherBroughtNorSoldAgain) {
    // The same text goes into the preferences and into the mark in the save, since the two are
    // matched by it.
    const std::string arrival = engine::Clock::Now().AddHours(1).ToString();
    engine::Preferences::SetString("pet_token_delivery_date", arrival);
    core::SaveFile(InData("save.json"))
        .Write({.money = 400,
                .freePetTokens = 3,
                .first_money_added = 1,
                .isNewVersionSave = true,
                .paidPrizes = {"pettoken:" + arrival}});
    Start();
    Play("tap petTokensButton\nexpect tokenNumberText 3/4");
    EXPECT_TRUE(IsVisible("PetTokensWindow/deliveryContainer"));
    // The delivery is still on show at this point, but its token is already among the three, so
    // the click costs nothing.
    Game().petTokensWindow->OnGetNowClick();
    Play("wait 2\nexpect tokenNumberText 3/4");
    EXPECT_EQ(Game().Money(), 400);
    EXPECT_EQ(Game().PetTokens(), 3);
    EXPECT_EQ(engine::Preferences::GetString("pet_token_delivery_date"), "");
    // The mark goes once the date is struck off, and so the list does not grow with each delivery.
    EXPECT_TRUE(Game().saveData.paidPrizes.empty());
}

// Ordering the next token strikes off the delivery of the last, so it waits until a save holds that one.
TEST_F(PetTokensTest, ATokenThatNoSaveHoldsKeepsItsDeliveryUntilOneDoes) {
    Start();
    AllowError("save.json");
    Game().SetMoney(400);
    // The file is blocked only after the order, so the token that arrives next exists in memory
    // alone.
    Play("tap petTokensButton\ntap PetTokensWindow/deliveryButton\nblock-file game/save.json");
    const std::string delivery = engine::Preferences::GetString("pet_token_delivery_date");
    Game().petTokensWindow->OnGetNowClick();
    Play("until tokenNumberText 3/4\ntap PetTokensWindow/deliveryButton");
    Play("until InfoWindow \"The game cannot save right now.*\"\ntap InfoWindow/okButton");
    // Had the date been replaced here, a kill would have lost the token along with the proof that
    // it was due.
    EXPECT_EQ(engine::Preferences::GetString("pet_token_delivery_date"), delivery);

    // With the file free again, the same tap first saves the three tokens and then sets the new
    // date.
    Play(
        "unblock-file game/save.json\ntap PetTokensWindow/deliveryButton\nexpect-json game/save.json /freePetTokens 3");
    EXPECT_NE(engine::Preferences::GetString("pet_token_delivery_date"), delivery);
    EXPECT_NE(engine::Preferences::GetString("pet_token_delivery_date"), "");
    EXPECT_TRUE(Game().saveData.paidPrizes.empty());
}

}  // namespace
}  // namespace progression
