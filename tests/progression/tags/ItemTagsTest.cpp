/*
 * Starts the whole game against a test server and checks which tags it ends up with, and the icons
 * and items behind them. Server answers are replaced before Start, so that the game meets them
 * while it loads.
 */
#include "core/records/FeatureItem.h"
#include "dressup/editor/DollEditorManager.h"
#include "progression/tags/ItemTagsManager.h"
#include "support/ZipOf.h"
#include "support/game/StartedGameTest.h"

namespace progression {
namespace {

using core::Game;
using Ids = std::vector<std::string>;
using ItemTagsTest = StartedGameTest;

TEST_F(ItemTagsTest, EveryServedTagHasABadgeAndAFreeItem) {
    Start();
    const Ids ids = Game().tagsManager->GetAllAvailableTagIds();
    EXPECT_EQ(ids, (Ids{"fairy", "flower", "sea", "star", "sweet"}));
    for (const std::string& id : ids) {
        EXPECT_GT(Game().tagsManager->GetTagInfo(id)->tagIcon.Size().x, 0) << id;
        // One free item with the tag is enough; items of another access type do not count.
        EXPECT_TRUE(std::ranges::any_of(Game().dollEditorManager->featureItems, [&id](const auto& item) {
            return item->accessType == core::FeatureItemAccessType::Free && std::ranges::count(item->tags, id) > 0;
        })) << id;
    }
    EXPECT_EQ(Game().dollEditorManager->GetFeatureItem("10_101")->tags, Ids{"sweet"});
}

TEST_F(ItemTagsTest, ABadBundleIsLeftOutAndOfTwoWithOneIdTheFirstStays) {
    server::Overrides& server = Server().Override();
    server.Fail("/bundles/tag-flower");
    server.Answer("/bundles/tag-sea", ZipOf({{"tagInfo.json", "{cut"}}));
    // This bundle is readable but claims the id of another. With flower and sea failing as well,
    // five tags shrink to two.
    server.Answer("/bundles/tag-star", ZipOf({{"tagInfo.json", R"({"tagId":"sweet"})"}}));
    Start();
    EXPECT_EQ(Game().tagsManager->GetAllAvailableTagIds(), (Ids{"fairy", "sweet"}));
    // The icon's name tells which of the two bundles with the id sweet was kept.
    EXPECT_EQ(Game().tagsManager->GetTagInfo("sweet")->tagIcon.Name(), "tag_sweet");
    EXPECT_EQ(Game().tagsManager->GetTagInfo("sea"), nullptr);
}

TEST_F(ItemTagsTest, AnUnreadableListLeavesTheGameWithoutTags) {
    Server().Override().Answer("/config/tags.json", "<html>");
    Start();
    EXPECT_EQ(Game().tagsManager->GetAllAvailableTagIds(), Ids());
}

}  // namespace
}  // namespace progression
