#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "engine/assets/Bundle.h"
#include "engine/data/Preferences.h"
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

TEST_F(CatalogueTest, EveryItemHasItsPicturesAndEveryRuleItsTarget) {
    for (const auto& item : Editor().featureItems) {
        SCOPED_TRACE(item->name);
        EXPECT_TRUE(Editor().GetFeatureCategory(item->category));
        EXPECT_TRUE(!item->variations.empty() || Editor().GetSpriteByName(item->name));
        for (const std::string& variation : item->variations) {
            EXPECT_TRUE(Editor().GetSpriteByName(core::WithVariation(item->name, variation)));
        }
        for (const core::FeatureItem& layer : item->additionalItems) {
            EXPECT_TRUE(Editor().GetSpriteByName(layer.name)) << layer.name;
        }
        for (const std::string& name : item->complementaryFeatureItems) {
            EXPECT_TRUE(Editor().IsItemAvailableToPick(Editor().GetFeatureItem(name)))
                << name << " would come for free";
        }
    }
}

TEST_F(CatalogueTest, TheLastBundleGivesTheItemAndTheFirstItsPicture) {
    core::Game().updatesAfterFirstTime = {"second"};
    engine::Preferences::SetInt("09_902_shown", 1);
    AddBundle({{"09_901.png", Png(1)}, {"broken.asset", "{"}});
    AddBundle(
        {{"09_901.png", Png(8)},
         {"09_901_mini.png", Png(4)},
         {"first.asset", R"({"name":"First","items":[{"name":"09_901","category":"09","id":"901","price":1}]})"}});
    AddBundle({{"09_901.png", Png(16)},
               {"09_902.png", Png(16)},
               {"second.asset", R"({"name":"Second","items":[{"name":"09_901","category":"09","id":"901","price":2},
                                                             {"name":"09_902","category":"09","id":"902"}]})"}});

    EXPECT_EQ(Editor().GetFeatureItem("09_901")->price, 2);
    EXPECT_EQ(Editor().GetSpriteByName("09_901").Size().x, 8);
    EXPECT_EQ(Editor().GetSpriteByName("09_901", false, true).Size().x, 4);
    EXPECT_EQ(Editor().NewItems, std::vector<std::string>{"09_901"});

    Play("scroll-to categoryStrip/btn_09\nexpect categoryStrip/btn_09 1");
    OpenCategory("09");
    TapTile("09_901");
    EXPECT_TRUE(Editor().NewItems.empty());
    EXPECT_TRUE(engine::Preferences::HasKey("09_901_shown"));
}

}  // namespace
