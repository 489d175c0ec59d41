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
    Game().SetDiamonds(14);
    TapTile("09_015");
    Play("tap NotEnoughDiamondsWindow/okButton");
    EXPECT_EQ(Game().Diamonds(), 14);

    Game().SetDiamonds(15);
    TapTile("09_015");
    Play("expect-json game/save.json /gottenItems/0 09_015\nexpect-json game/save.json /diamonds 0");
    EXPECT_EQ(Shown("09"), "09_001");
    EXPECT_EQ(Editor().featureButtonsContainer->SelectedButtonName(), "09_001");
    TapTile("09_015");
    EXPECT_EQ(Shown("09"), "09_015");
}

TEST_F(PickingTest, NeitherAPrizeNorOpeningACategoryCostsAnything) {
    const int diamonds = Game().Diamonds();
    for (const char* name : {"09_001", "bg_001"}) {
        Editor().GetFeatureItem(name)->accessType = core::FeatureItemAccessType::Diamonds;
        Editor().GetFeatureItem(name)->price = 1;
    }
    Wear("bg_none");
    OpenCategory("bg");
    OpenCategory("09");
    EXPECT_EQ(Editor().featureButtonsContainer->SelectedButtonName(), "09_001");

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

    Game().SetPetTokens(2);
    TapTile("p01_001");
    Play("tap-if NewPetCongratulationsWindow/closeButton");
    TapTile("p01_002");
    EXPECT_EQ(Shown("p01"), "p01_002");
    EXPECT_EQ(Game().PetTokens(), 1);
    EXPECT_TRUE(Game().saveData.freePetGotten);
}

TEST_F(PickingTest, FoodIsPaidForAndNeverWorn) {
    Wear("p01_001");
    Game().SetMoney(3);
    Play("tap foodTab");
    TapTile("f01_001");
    EXPECT_EQ(Game().Money(), 1);
    EXPECT_EQ(Shown("f01"), "");
    TapTile("f01_001");
    EXPECT_TRUE(IsVisible("NotEnoughMoneyWindow"));
    EXPECT_EQ(Game().Money(), 1);
}

using PlayerInventoryTest = EngineTest;

TEST_F(PlayerInventoryTest, KeepsOneEntryForEachPrizeInItsStoredForm) {
    engine::Preferences::SetString("PLAYER_INVENTORY", "{broken");
    EXPECT_FALSE(PlayerInventory::HasItem("09_012"));

    PlayerInventory::AddItem(ItemInPlayerInventory("09_012"));
    PlayerInventory::AddItem(ItemInPlayerInventory("ef_snow"));
    PlayerInventory::SetItemViewed("09_012");
    PlayerInventory::AddItem(ItemInPlayerInventory("09_012"));
    EXPECT_EQ(engine::Preferences::GetString("PLAYER_INVENTORY"),
              R"({"_itemsList":[{"name":"09_012","newItemInInventory":false},)"
              R"({"name":"ef_snow","newItemInInventory":true}]})");

    engine::Preferences::SetString("PLAYER_INVENTORY", R"({"_itemsList":[{"name":"09_012"},
        {"name":"09_012","newItemInInventory":true},{"name":"ef_snow","newItemInInventory":true}]})");
    const auto unseen = PlayerInventory::GetAllNewItems();
    ASSERT_EQ(unseen.size(), 1);
    EXPECT_EQ(unseen[0].IdInCategory(), "snow");
}

}  // namespace
