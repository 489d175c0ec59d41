/*
 * Checks the windows that announce a new item and hand out event prizes, opened over the running
 * cabinet. Each window is shown by a direct call with made-up content and then worked by a Play
 * script. Whether something counts as seen is read from the preferences or the player's inventory.
 */
#include "core/game/GManager.h"
#include "core/records/FeatureItem.h"
#include "dressup/economy/PlayerInventory.h"
#include "dressup/windows/EventRewardWindow.h"
#include "dressup/windows/NewItemWindow.h"
#include "engine/data/Json.h"
#include "engine/data/Preferences.h"
#include "engine/render/SkeletonAnimation.h"
#include "support/game/CabinetGameTest.h"

namespace dressup {
namespace {

using core::Game;

using ItemWindowsTest = CabinetGameTest;

TEST_F(ItemWindowsTest, ANewItemWithoutAPictureIsStillAnnouncedAndNotByALongerName) {
    ReachQuietCabinet();
    Play("tap place0/dollPreview");
    // The window gets the address of this item, which therefore lives until the test ends.
    core::FeatureItem item;
    item.name = "09_00";  // The doll wears 09_001.
    item.category = "09";
    item.variations = {"1"};
    Game().newItemWindow->Show(&item);

    // 09_00 is also the beginning of 09_001, so a search for pictures by the start of the name
    // would wrongly show the dress.
    Play("wait 0.5\nexpect NewItemWindow\nexpect-gone NewItemWindow/sprite=09_001*\ntap 270,940");
    EXPECT_EQ(engine::Preferences::GetString("09_00_window_shown"), "1");
}

TEST_F(ItemWindowsTest, PrizesComeOneByOneAndCountAsViewedOnceClosed) {
    ReachCabinet();
    // Both items enter the inventory first, so that they are new until their prize is closed.
    for (const char* name : {"09_001", "ef_hearts"}) {
        PlayerInventory::AddItem(ItemInPlayerInventory(name));
    }
    const auto effect = engine::SkeletonData::Parse(engine::Json::Parse(
        R"({"bones": [{"name": "star", "sprite": "ui/star"}], "animations": {"animation": {"duration": 0.1}}})",
        "effect"));
    EventRewardWindow& window = *Game().eventRewardWindow;
    // Searches again on each call, as the animation belongs to one prize and is gone with it.
    const auto shownEffect = [&window] { return window.GetNode().GetInChildren<engine::SkeletonAnimation>(); };
    // The null prize still takes its turn: the window closes at the third press, not the second.
    window.Show({std::make_shared<SpriteEventRewardInWindowInfo>("09_001", engine::Sprite::Load("ui/heart")),
                 std::make_shared<SpineEventRewardInWindowInfo>("ef_hearts", effect, "animation"), nullptr});

    Play("wait 0.5\nexpect EventRewardWindow/previewImage heart\ntap EventRewardWindow/okButton\nwait 0.5");
    // Only the closed prize has lost its mark, while the one now on show is still new.
    EXPECT_FALSE(PlayerInventory::IsItemNew("09_001"));
    EXPECT_TRUE(PlayerInventory::IsItemNew("ef_hearts"));
    // The animation lasts 0.1 seconds and the wait was 0.5, so it must be repeating.
    EXPECT_TRUE(shownEffect()->IsPlaying());

    Play("tap EventRewardWindow/closeButton\nwait 0.5");
    EXPECT_FALSE(shownEffect());
    Play("tap EventRewardWindow/okButton\nexpect-gone EventRewardWindow");
    EXPECT_THAT(PlayerInventory::GetAllNewItems(), testing::IsEmpty());
}

// The animation of an effect keeps the middle clear for a doll, so alone it would be an empty frame.
TEST_F(ItemWindowsTest, AnEffectPrizeShowsItsIconBeneathItsAnimation) {
    ReachCabinet();
    const auto effect = engine::SkeletonData::Parse(engine::Json::Parse(
        R"({"bones": [{"name": "star", "sprite": "ui/star"}], "animations": {"animation": {"duration": 0.1}}})",
        "effect"));
    // No sprite is passed, so the icon has to be found from the name ef_hearts.
    Game().eventRewardWindow->Show({std::make_shared<SpineEventRewardInWindowInfo>("ef_hearts", effect, "animation")});
    Play("wait 0.5\nexpect EventRewardWindow/effectIcon heartsIcon\nexpect-gone EventRewardWindow/previewImage");
}

}  // namespace
}  // namespace dressup
