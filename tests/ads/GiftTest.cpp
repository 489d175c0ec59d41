/*
 * Checks that a stored reward time that is no date leaves the gift ready to claim, and that it
 * pays 30 coins once.
 */
#include "engine/input/Input.h"
#include "support/game/StartedGameTest.h"

namespace ads {
namespace {

using GiftTest = StartedGameTest;

TEST_F(GiftTest, AnUnreadableTimeMeansDueAndTwoTapsInOneFramePayOnce) {
    Start();
    core::Game().saveData.nextRewardVideoTime = "teatime";
    const int coins = core::Game().Money();
    Play("tap giftButton\nwait 0.5");
    const engine::Vec2 button = PointOf(Find("RewardVideoWindow/getButton"));
    // No frame is run between the two taps, so both land in the same one.
    for (int tap = 0; tap < 2; ++tap) {
        engine::Input::PostPress(button);
        engine::Input::PostRelease(button);
    }
    RunSeconds(1);
    EXPECT_EQ(core::Game().Money(), coins + 30);
}

}  // namespace
}  // namespace ads
