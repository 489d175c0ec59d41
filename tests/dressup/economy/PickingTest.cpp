/*
 * Taps and drags tiles to see what an item costs and when the doll puts it on. Diamonds, pet
 * tokens and coins are set just before the tap, so that the amount left shows whether something
 * was paid. The last test uses a plainer fixture and checks how the inventory of prizes is kept in
 * the preferences.
 */
#include <fmt/format.h>
#include <functional>

#include "core/records/FeatureItem.h"
#include "dressup/controls/SelectButtonsContainer.h"
#include "dressup/economy/PlayerInventory.h"
#include "engine/data/Preferences.h"
#include "support/game/EditorTest.h"

namespace {

using core::Game;
using dressup::ItemInPlayerInventory;
using dressup::PlayerInventory;
using PickingTest = EditorTest;

TEST_F(PickingTest, ADiamondItemIsBoughtOnOneTapAndWornOnTheNext) {
    OpenCategory("09");
    // One short of the price of 15, so the tap brings up a window and takes nothing.
    Game().SetDiamonds(14);
    TapTile("09_015");
    Play("tap NotEnoughDiamondsWindow/okButton");
    EXPECT_EQ(Game().Diamonds(), 14);

    Game().SetDiamonds(15);
    // The first tap only buys: the item is saved and the diamonds fall to 0, but the old dress
    // stays on and selected. The next tap wears it.
    TapTile("09_015");
    Play("expect-json game/save.json /gottenItems/0 09_015\nexpect-json game/save.json /diamonds 0");
    EXPECT_EQ(Shown("09"), "09_001");
    EXPECT_EQ(Editor().featureButtonsContainer->SelectedButtonName(), "09_001");
    TapTile("09_015");
    EXPECT_EQ(Shown("09"), "09_015");
}

TEST_F(PickingTest, NeitherAPrizeNorOpeningACategoryCostsAnything) {
    const int diamonds = Game().Diamonds();
    // The worn dress and a background get a price, so that opening their categories would cost
    // something if it counted as picking. With bg_none, no background is worn when its category
    // opens.
    for (const char* name : {"09_001", "bg_001"}) {
        Editor().GetFeatureItem(name)->accessType = core::FeatureItemAccessType::Diamonds;
        Editor().GetFeatureItem(name)->price = 1;
    }
    Wear("bg_none");
    OpenCategory("bg");
    OpenCategory("09");
    EXPECT_EQ(Editor().featureButtonsContainer->SelectedButtonName(), "09_001");

    // An owned prize skips the buying step, so a single tap wears it for nothing.
    PlayerInventory::AddItem(ItemInPlayerInventory("09_015"));
    TapTile("09_015");
    EXPECT_EQ(Shown("09"), "09_015");
    EXPECT_EQ(Game().Diamonds(), diamonds);
}

TEST_F(PickingTest, OnlyTheFirstPetTakesATokenAndNoneIsGivenWithoutOne) {
    Play("tap petTab");
    Game().SetPetTokens(0);
    TapTile("p01_001");
    Play("tap-if PetTokensWindow/closeButton");
    EXPECT_FALSE(Record().HavePet());
    EXPECT_EQ(Editor().featureButtonsContainer->SelectedButtonName(), "");

    // Two tokens tell the cases apart: the first pet takes one, and changing to the second must
    // leave the other.
    Game().SetPetTokens(2);
    TapTile("p01_001");
    Play("tap-if NewPetCongratulationsWindow/closeButton");
    TapTile("p01_002");
    EXPECT_EQ(Shown("p01"), "p01_002");
    EXPECT_EQ(Game().PetTokens(), 1);
    EXPECT_TRUE(Game().saveData.freePetGotten);
}

TEST_F(PickingTest, FoodIsPaidForAndNeverWorn) {
    // The food tab needs a pet, so one is worn first.
    Wear("p01_001");
    Game().SetMoney(3);
    Play("tap foodTab");
    TapTile("f01_001");
    // The food costs 2, so 3 coins pay for one portion and the 1 left is too little for the next.
    EXPECT_EQ(Game().Money(), 1);
    EXPECT_EQ(Shown("f01"), "");
    TapTile("f01_001");
    EXPECT_TRUE(IsVisible("NotEnoughMoneyWindow"));
    EXPECT_EQ(Game().Money(), 1);
}

// A press that the game takes away (a call, a notification) is no drop: the lifted picture goes and nothing
// is bought, worn or fed. The same drag let go is the drop, so each case shows that it reached the drop line.
TEST_F(PickingTest, APressTakenAwayAboveTheDropLineDropsNothing) {
    struct Drop {
        const char* tab;
        const char* tile;
        std::function<std::string()> state;  // What the drop changes.
    };
    const auto coins = [] { return fmt::format("{} coins", Game().Money()); };
    // Names both the balance and what is worn, so a purchase without wearing shows up as a change
    // too.
    const auto diamonds = [] { return fmt::format("{} diamonds, wearing {}", Game().Diamonds(), Shown("16")); };
    const auto worn = [] { return Shown("16"); };
    const std::vector<Drop> drops{
        {"categoryStrip/btn_16", "16_005", diamonds},
        {"categoryStrip/btn_16", "16_002", worn},
        {"foodTab", "f01_001", coins},
    };
    for (const auto& [tab, tile, state] : drops) {
        SCOPED_TRACE(tile);
        // Each case starts from the same state, as the drop that ends the case before has spent
        // money or changed what is worn.
        Wear("p01_001");
        Wear("16_none");
        Game().SetDiamonds(40);
        Game().SetMoney(10);
        ScrollAndTap(tab);
        Play(fmt::format("scroll-to itemStrip/{}", tile));
        const std::string before = state();
        Play(fmt::format("press itemStrip/{}\nmove by:0,-300 0.3\nexpect itemStrip/draggable", tile));
        // The press ends with the lost focus. The release comes after the game is back and must
        // not count as a drop.
        Play("focus lost\nwait 0.5\nfocus gained\nrelease\nexpect-gone itemStrip/draggable");
        EXPECT_EQ(state(), before);
        // The same distance with a normal release has to change something, which proves that the
        // press above was past the drop line.
        Play(fmt::format("drag itemStrip/{} by:0,-300 0.3\nwait 0.5", tile));
        EXPECT_NE(state(), before);
    }
}

using PlayerInventoryTest = EngineTest;

TEST_F(PlayerInventoryTest, KeepsOneEntryForEachPrizeInItsStoredForm) {
    // Unreadable stored text counts as an empty inventory, and the next AddItem writes a valid one
    // over it.
    engine::Preferences::SetString("PLAYER_INVENTORY", "{broken");
    EXPECT_FALSE(PlayerInventory::HasItem("09_012"));

    PlayerInventory::AddItem(ItemInPlayerInventory("09_012"));
    PlayerInventory::AddItem(ItemInPlayerInventory("ef_snow"));
    PlayerInventory::SetItemViewed("09_012");
    // Adding a prize again neither makes a second entry nor marks it as new once more.
    PlayerInventory::AddItem(ItemInPlayerInventory("09_012"));
    EXPECT_EQ(engine::Preferences::GetString("PLAYER_INVENTORY"),
              R"({"_itemsList":[{"name":"09_012","newItemInInventory":false},)"
              R"({"name":"ef_snow","newItemInInventory":true}]})");

    // The first of two entries with the same name wins, and one without the flag counts as seen.
    // So 09_012 is not new despite its second entry, and only ef_snow is left.
    engine::Preferences::SetString("PLAYER_INVENTORY", R"({"_itemsList":[{"name":"09_012"},
        {"name":"09_012","newItemInInventory":true},{"name":"ef_snow","newItemInInventory":true}]})");
    const auto unseen = PlayerInventory::GetAllNewItems();
    ASSERT_EQ(unseen.size(), 1);
    EXPECT_EQ(unseen[0].IdInCategory(), "snow");
}

}  // namespace
