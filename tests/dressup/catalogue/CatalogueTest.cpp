/*
 * Loads bundles of clothes and pictures into the doll editor and checks what the editor makes of
 * them. One test walks the served bundles and looks up whatever an item refers to; the others
 * build tiny stocks, folders and zipped bundles, so that the expected answer is known exactly.
 * What they share is the editor's list of items, which AddBundle extends, so a test that replaces
 * the list puts it back. Pictures are told apart by their width.
 */
#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "dressup/economy/PlayerInventory.h"
#include "dressup/tools/UpdateMaker.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"
#include "support/Present.h"
#include "support/ZipOf.h"
#include "support/game/EditorTest.h"

namespace {

using CatalogueTest = EditorTest;

std::string Png(int side) {
    return engine::Picture(side, side, {255, 0, 0, 255}).EncodePng();
}

void AddBundle(const std::map<std::string, std::string>& files) {
    core::Game().dollEditorManager->AddBundle(engine::Bundle::FromBytes(ZipOf(files), "bundle"));
}

// Also those that are not out yet.
void AddServedBundles() {
    // A bundle has many files but is to be loaded once, so the set folds their paths into one
    // name. The name is the third part of the path: "bundles/items/x/y.png" gives "x".
    std::set<std::string> names;
    for (const std::string& file : engine::Resources::List("bundles/items")) {
        names.insert(engine::Split(file, '/').at(2));
    }
    // With no names the loop below would check nothing and still pass. A failure here returns from
    // this helper only, and the calling test goes on.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // Counted anew before each bundle, so that one bundle's many items can't hide another that
        // adds none.
        const auto before = core::Game().dollEditorManager->featureItems.size();
        core::Game().dollEditorManager->AddBundle(
            engine::Bundle::FromBytes(engine::Resources::Read("server/bundles/" + name), name));
        EXPECT_GT(core::Game().dollEditorManager->featureItems.size(), before) << name << " brings no item";
    }
}

TEST_F(CatalogueTest, EveryItemHasItsPicturesAndEveryRuleItsTarget) {
    AddServedBundles();
    for (const auto& item : Editor().featureItems) {
        SCOPED_TRACE(item->name);
        EXPECT_EQ(item->name, core::ItemName(item->category, item->id));
        // The pattern has to match the whole name, so there is exactly one underscore and no
        // capital: "09_015" passes, while a variation's name such as "09_006_v_1" does not.
        EXPECT_THAT(item->name, testing::MatchesRegex("[^A-Z_]+_[^A-Z_]+"));
        EXPECT_TRUE(Editor().GetFeatureCategory(item->category));

        // The plain item comes first, so one without variations still has its own picture and
        // miniature checked.
        std::vector<std::string> pictures{item->name};
        for (const std::string& variation : item->variations) {
            pictures.push_back(core::WithVariation(item->name, variation));
        }
        for (const std::string& name : pictures) {
            EXPECT_TRUE(Editor().GetSpriteByName(name)) << name;
            // The third argument asks for the miniature in place of the full picture.
            const engine::Sprite miniature = Editor().GetSpriteByName(name, false, true);
            EXPECT_TRUE(miniature) << name;
            // The full picture that stands in for a missing miniature has neither the item's layers nor its tint.
            EXPECT_TRUE(item->additionalItems.empty() || item->dontGenerateMiniature ||
                        miniature.Name().ends_with("_mini"))
                << name;
        }
        for (const core::FeatureItem& layer : item->additionalItems) {
            EXPECT_TRUE(Editor().GetSpriteByName(layer.name)) << layer.name;
        }
        // Complementary items have to be ones that the player may already pick; a locked one would
        // be handed out along with this item without being paid for.
        for (const std::string& name : item->complementaryFeatureItems) {
            EXPECT_TRUE(Editor().IsItemAvailableToPick(Editor().GetFeatureItem(name)))
                << name << " would come for free";
        }
        for (const std::string& id : item->incompatibleCategories) {
            EXPECT_TRUE(Editor().GetFeatureCategory(id)) << id;
        }
    }
}

TEST_F(CatalogueTest, GoalsAndPrizesArePickedOnlyFromWhatSuitsThem) {
    using Access = core::FeatureItemAccessType;
    using Names = std::set<std::string>;
    const std::pair<const char*, Access> stock[] = {
        {"09_a", Access::Diamonds}, {"09_b", Access::Premium},  {"09_c", Access::NonConsumablePurchase},
        {"10_a", Access::Free},     {"p01_a", Access::Free},    {"p01_b", Access::NonConsumablePurchase},
        {"p04_a", Access::Free},    {"p04_b", Access::Premium}, {"f01_a", Access::Premium}};
    // The shipped items are set aside so that the pickers see just the nine above. The checks
    // below are EXPECTs, which don't leave the test when they fail, so the last line still puts
    // the items back.
    const auto shipped = std::exchange(Editor().featureItems, {});
    for (const auto& [name, access] : stock) {
        auto& item = *Editor().featureItems.emplace_back(std::make_shared<core::FeatureItem>());
        item.name = name;
        // The category comes from the name, "p04_b" giving "p04", so the names in the table decide
        // which picker may choose what.
        item.category = core::CategoryOf(name);
        item.accessType = access;
    }
    // Draws a hundred times and collects the different names, with "nothing" for a null result.
    // Comparing whole sets checks both sides: no unsuitable item turns up and no suitable one is
    // left out. With two equally likely items, the chance of missing one is about 2 in 2^100.
    const auto picks = [](auto picker, auto... arguments) {
        Names names;
        for (int i = 0; i < 100; ++i) {
            const core::FeatureItem* item = std::invoke(picker, Editor(), arguments...);
            names.insert(item ? item->name : "nothing");
        }
        return names;
    };
    using Pickers = dressup::DollEditorManager;
    EXPECT_EQ(picks(&Pickers::GetRandomFood, false), Names{"nothing"});
    EXPECT_EQ(picks(&Pickers::GetRandomFood, true), Names{"f01_a"});
    // The flag doesn't act alike in all pickers: with false, clothes still include the Premium
    // 09_b, while the pet clothes below lose the Premium p04_b. 09_c is sold for a purchase and
    // stays out, and 10_a is outside the wanted category.
    EXPECT_EQ(picks(&Pickers::GetRandomClothItem, false, std::vector<std::string>{"09"}), (Names{"09_a", "09_b"}));
    EXPECT_EQ(picks(&Pickers::GetRandomPetClothItem, false), Names{"p04_a"});
    EXPECT_EQ(picks(&Pickers::GetRandomPetClothItem, true), (Names{"p04_a", "p04_b"}));
    EXPECT_EQ(picks(&Pickers::GetRandomPet, true), Names{"p01_a"});

    // Owning 09_b takes it out of the Premium picks unless the last argument lets owned items in.
    dressup::PlayerInventory::AddItem(dressup::ItemInPlayerInventory("09_b"));
    EXPECT_EQ(picks(&Pickers::GetRandomItemOfLockType, Access::Premium, false), (Names{"p04_b", "f01_a"}));
    EXPECT_EQ(picks(&Pickers::GetRandomItemOfLockType, Access::Premium, true), (Names{"09_b", "p04_b", "f01_a"}));
    Editor().featureItems = shipped;
}

TEST_F(CatalogueTest, APackageBeingMadeListsItsFilesAndShowsInTheEditor) {
    dressup::UpdateMaker& maker = *core::Game().updateMaker;
    // Announced before the call, as making miniatures with no content update set reports this
    // error.
    ExpectError("No contentUpdate set");
    maker.GenerateMiniatures();

    maker.dataFolder = engine::Files::Home();
    maker.contentUpdate = std::make_shared<core::ContentUpdate>(core::ContentUpdate{"draft", {}, {}});
    // The update is set, but no picture has been written to its folder yet, so there is no list at
    // all.
    EXPECT_FALSE(maker.GetAssetNames());
    engine::Files::Replace(maker.ContentFolder() + "/09_015.png", Png(300));
    engine::Files::Replace(maker.ContentFolder() + "/sketch.jpg", "");
    // The data is filled in from the folder's files before the miniatures are made. The list then
    // holds the picture and its new miniature, while sketch.jpg stays out.
    maker.FillWithData(core::FeatureItemColoring::Own);
    maker.GenerateMiniatures();
    EXPECT_THAT(Present(maker.GetAssetNames(), "The asset names"),
                testing::UnorderedElementsAre("Assets/BundledAssets/draft/09_015.png",
                                              "Assets/BundledAssets/draft/09_015_mini.png"));

    maker.InitUpdateMakerRuntime();
    maker.IsActive = true;
    EXPECT_EQ(Editor().GetSpriteByName("09_015").Size().x, 300);
    // The source is 300 wide, so 120 shows that the generated miniature is used and not the full
    // picture standing in for it.
    EXPECT_EQ(Editor().GetSpriteByName("09_015", false, true).Size().x, 120);
    OpenCategory("09");
    // One tap is enough to wear the item here, whereas in the game the first tap on 09_015 only
    // buys it.
    TapTile("09_015");
    EXPECT_EQ(Shown("09"), "09_015") << "It costs diamonds only in the game";
}

TEST_F(CatalogueTest, TheLastBundleGivesTheItemAndTheFirstItsPicture) {
    core::Game().updatesAfterFirstTime = {"second"};
    // Stored before the bundles arrive: 09_902 counts as seen already, so of the second bundle's
    // two items NewItems holds just 09_901.
    engine::Preferences::SetInt("09_902_shown", 1);
    // The lone brace is not valid JSON. This bundle comes first of all, yet its picture of width 1
    // must not be the one that is found.
    AddBundle({{"09_901.png", Png(1)}, {"broken.asset", "{"}});
    AddBundle(
        {{"09_901.png", Png(8)},
         {"09_901_mini.png", Png(4)},
         {"first.asset", R"({"name":"First","items":[{"name":"09_901","category":"09","id":"901","price":1}]})"}});
    AddBundle({{"09_901.png", Png(16)},
               {"09_902.png", Png(16)},
               {"second.asset", R"({"name":"Second","items":[{"name":"09_901","category":"09","id":"901","price":2},
                                                             {"name":"09_902","category":"09","id":"902"}]})"}});

    // The two readable bundles both bring 09_901. The later one decides the price, 2 over 1, while
    // the earlier one keeps the picture, 8 wide and not 16.
    EXPECT_EQ(Editor().GetFeatureItem("09_901")->price, 2);
    EXPECT_EQ(Editor().GetSpriteByName("09_901").Size().x, 8);
    EXPECT_EQ(Editor().GetSpriteByName("09_901", false, true).Size().x, 4);
    EXPECT_EQ(Editor().NewItems, std::vector<std::string>{"09_901"});

    // The category's button shows how many new items wait in it. Opening the category and tapping
    // the tile clears the list and stores the item as shown.
    Play("scroll-to categoryStrip/btn_09\nexpect categoryStrip/btn_09 1");
    OpenCategory("09");
    TapTile("09_901");
    EXPECT_TRUE(Editor().NewItems.empty());
    EXPECT_TRUE(engine::Preferences::HasKey("09_901_shown"));
}

}  // namespace
