/*
 * Plays animation clips written as JSON on real nodes and compares the poses after a known number
 * of frames. Build makes the node and its Animation, the clip's tracks move properties of that
 * node or of a named child, and running frames advances the clip. The expected values follow from
 * 60 frames a second. The last test parses faulty tracks without playing them.
 */
#include "engine/animation/Animation.h"

#include "engine/data/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ClipTest = EngineTest;

TEST_F(ClipTest, TracksEaseBetweenTheirKeysAndHoldTheLast) {
    // A key is a time, a value and optionally the ease that leads to it. The last track names a
    // node that does not exist, which must not keep the others from playing.
    const auto top = Build(R"({"children": [{"name": "star", "CanvasGroup": {}}], "Animation": {"clips": [
        {"name": "rise", "tracks": [
            {"property": "y", "keys": [[0, 10], [1, 110, "InQuad"]]},
            {"node": "star", "property": "alpha", "keys": [[0.25, 0], [0.75, 1]]},
            {"node": "star", "property": "active", "keys": [[0, 1], [0.75, 0, "Step"]]},
            {"node": "absent", "property": "x", "keys": [[0, 1]]}]}]}})");
    const auto animation = top->Require<Animation>();
    const auto star = top->Require<CanvasGroup>("star");
    EXPECT_FALSE(animation->Play("fall"));
    ASSERT_TRUE(animation->Play("rise"));
    // Play sets the first pose at once, before a frame has run. The star's alpha takes the value
    // of its first key although that key comes at 0.25.
    EXPECT_EQ(top->AnchoredPosition().y, 10);
    EXPECT_EQ(star->Alpha(), 0);

    RunSeconds(0.5);
    // InQuad squares the progress: 10 + 100 * 0.5 * 0.5 = 35. Alpha is halfway from 0.25 to 0.75,
    // and Step holds the old value until its key is reached.
    EXPECT_NEAR(top->AnchoredPosition().y, 35, 0.01);
    EXPECT_NEAR(star->Alpha(), 0.5, 0.01);
    EXPECT_TRUE(star->ActiveSelf());

    RunSeconds(0.5);
    EXPECT_EQ(top->AnchoredPosition().y, 110);
    EXPECT_FALSE(star->ActiveSelf());
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(ClipTest, HidingEndsAClipInItsLastPoseAndShowingStartsItAgain) {
    const auto top = Build(R"({"Animation": {"playAutomatically": true,
        "clip": {"tracks": [{"property": "x", "keys": [[0, 0], [1, 60]]}]}}})");
    RunFrames(10);
    top->SetActive(false);
    // Ten frames had brought x to about 10; hiding jumps to the last key rather than freezing
    // there.
    EXPECT_EQ(top->AnchoredPosition().x, 60);
    top->SetActive(true);
    RunFrames(5);
    // Five frames of a 60 a second slope give 5, so the clip began anew.
    EXPECT_NEAR(top->AnchoredPosition().x, 5, 0.01);
}

TEST_F(ClipTest, ALoopWrapsRoundHoweverShortItIs) {
    const auto top = Build(R"({"Animation": {"playAutomatically": true,
        "clip": {"loop": true, "tracks": [{"property": "x", "keys": [[0, 0], [1, 60]]}]}}})");
    // One frame spans more than 1e28 turns of this clip, so wrapping cannot work by taking off one
    // length at a time.
    const auto blink = Build(R"({"Animation": {"playAutomatically": true,
        "clip": {"loop": true, "tracks": [{"property": "x", "keys": [[1e-30, 1]]}]}}})");
    RunFrames(135);
    // 135 frames are 2.25 seconds; two whole turns drop out and 0.25 * 60 = 15 remains.
    EXPECT_NEAR(top->AnchoredPosition().x, 15, 0.01);
    EXPECT_TRUE(blink->Require<Animation>()->IsPlaying());
}

TEST_F(ClipTest, AMistakeNamesItsClip) {
    // In turn: an unknown property, no keys, times that run backwards, an unknown ease, and an
    // "active" track whose second key lacks the Step used in the first test.
    for (const char* track : {
             R"({"property": "size", "keys": [[0, 1]]})",
             R"({"property": "x", "keys": []})",
             R"({"property": "x", "keys": [[1, 0], [0, 1]]})",
             R"({"property": "x", "keys": [[0, 0], [1, 1, "OutBak"]]})",
             R"({"property": "active", "keys": [[0, 0], [1, 1]]})",
         }) {
        const Json clip = Json::Object().Set("tracks", Json::Array().Push(Json::Parse(track)));
        EXPECT_THAT([&] { AnimationClip::FromJson(clip, "wobble"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("wobble")))
            << track;
    }
}

}  // namespace
}  // namespace engine
