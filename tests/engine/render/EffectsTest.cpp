/*
 * Plays bone animations and particle systems from a bundle held in memory, advances time, draws,
 * and then checks pixels, particle counts or a trace of callback names. The fixture's bundle must
 * be built before the scope, which makes names such as "dot" resolve in it. Skeletons report
 * through two callbacks that append to one shared string, so a single comparison covers both what
 * was called and in which order.
 */
#include "engine/assets/Bundle.h"
#include "engine/data/Record.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ZipOf.h"

namespace engine {
namespace {

constexpr const char* ARM = R"({
    "bones": [
        {"name": "shoulder"},
        {"name": "hand", "parent": "shoulder", "position": [150, 0], "sprite": "dot", "color": "#FF0000"},
        {"name": "echo", "sprite": "dot", "position": [0, -150], "color": "#00FF00"}
    ],
    "animations": {
        "raise": {"bones": {"shoulder": {"rotation": [[0, 0], [1, 90]]}}, "events": [[0, "start"], [0.5, "boom"]]},
        "slide": {"bones": {"hand": {"x": [[0, 0], [1, -120, "InQuad"]]}, "echo": {"like": "hand", "phase": 0.5}}}
    }
})";

class EffectsTest : public DrawingTest {
protected:
    // Without a parent the arm stands in the world; with the canvas it belongs to the interface.
    // An event adds its bare name to the trace and a completion adds its name after a slash, as in
    // "boom /raise ".
    Ref<SkeletonAnimation> TracedArm(Ref<Node> parent = {}) {
        Ref<SkeletonAnimation> arm = SkeletonAnimation::Create(SkeletonData::Load("arm"), std::move(parent));
        arm->onEvent.Subscribe(arm.Get(), [this](const std::string& name) { trace += name + " "; });
        arm->onComplete.Subscribe(arm.Get(), [this](const std::string& name) { trace += "/" + name + " "; });
        return arm;
    }

    std::shared_ptr<Bundle> art =
        Bundle::FromBytes(ZipOf({{"dot.png", Picture(12, 12, WHITE).EncodePng()}, {"skeletons/arm.json", ARM}}), "art");
    AssetScope scope{*art};
    std::string trace;
};

TEST_F(EffectsTest, BonesCarryTheirChildrenAtNativeSizeInTheWorldAndTheInterface) {
    TracedArm()->Play("raise", false);
    TracedArm(canvas)->Play("raise", false);
    RunSeconds(2);
    Draw();
    // After the turn the hand's offset of 150 points straight up. The world shows a pixel of art
    // as a screen pixel, so that hand is at 150; the interface shows art at two thirds, so the
    // other is at 100.
    EXPECT_THAT(At(0, 150), Looks(RED));
    EXPECT_THAT(At(0, 100), Looks(RED));
    EXPECT_THAT(At(150, 0), Looks(BLACK));
}

TEST_F(EffectsTest, KeysAreEasedAndMayBeSharedOutOfPhase) {
    TracedArm()->Play("slide", true);
    RunSeconds(1.25);
    Draw();
    // The loop is 0.25 into its second round. InQuad gives 0.25 * 0.25 * -120 = -7.5, which is
    // added to the hand's own 150 to make 142.5. The echo runs half a round ahead, at 0.75, and
    // gets 0.5625 * -120 = -67.5.
    EXPECT_THAT(At(142, 0), Looks(RED));
    EXPECT_THAT(At(-68, -150), Looks(GREEN));
}

TEST_F(EffectsTest, EventsAndCompletionComeOnceARoundAndEndWithTheirPlay) {
    const auto arm = TracedArm();
    arm->Play("raise", true);
    RunSeconds(2);
    EXPECT_EQ(std::exchange(trace, ""), "start boom /raise start boom /raise ");

    arm->Play("raise", false);
    RunSeconds(3);
    EXPECT_EQ(std::exchange(trace, ""), "start boom /raise ");
    EXPECT_EQ(arm->CurrentAnimation(), "raise");

    // Starting "slide" from inside the "start" event drops the rest of "raise", so neither "boom"
    // nor "/raise" may follow. The node is then destroyed from its own completion callback, and
    // the remaining time must pass without another call.
    arm->onEvent.Subscribe(arm.Get(), [&](const std::string&) { arm->Play("slide", false); });
    arm->onComplete.Subscribe(arm.Get(), [&](const std::string&) { arm->GetNode().Destroy(); });
    arm->Play("raise", false);
    RunSeconds(3);
    EXPECT_EQ(trace, "start /slide ");
}

TEST_F(EffectsTest, MistakesInASkeletonNameItsFile) {
    const auto animated = [](const std::string& bones) {
        return R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": )" + bones + "}}}";
    };
    // In turn: no object at the root, a bone that is its own parent, an unknown sprite, an unknown
    // bone, an unknown track, keys out of order and an unknown easing.
    for (const std::string& text : {std::string("[]"), std::string(R"({"bones": [{"name": "a", "parent": "a"}]})"),
                                    std::string(R"({"bones": [{"sprite": "missing"}]})"), animated(R"({"b": {}})"),
                                    animated(R"({"a": {"rotate": []}})"), animated(R"({"a": {"x": [[1, 0], [0, 0]]}})"),
                                    animated(R"({"a": {"x": [[0, 0, "Wobbly"]]}})")}) {
        EXPECT_THAT([&] { SkeletonData::Parse(Json::Parse(text), "gift.json"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("gift.json")))
            << text;
    }
}

TEST_F(EffectsTest, ABurstFliesFadesAndPlaysAgainWhenShownAgain) {
    const auto burst = Ui(R"({"ParticleSystem": {"sprites": ["dot"], "colors": ["#FF0000"], "rate": 0, "burst": 1,
        "loop": false, "size": 20, "speed": 200, "direction": 90, "alphaOverLife": [1, 0], "worldSpace": true}})")
                           ->Require<ParticleSystem>();
    RunFrames(31);
    // The particle is already in flight and lives in world space, so moving its node must not
    // carry it along. At 200 a second it is at 100 after half a second, with half its alpha left;
    // being 20 wide, it ends below 115.
    burst->GetNode().SetLocalPosition(Vec2(300, 0));
    Draw();
    EXPECT_THAT(At(0, 100), Looks(Pixel{128, 0, 0, 255}));
    EXPECT_THAT(At(0, 115), Looks(BLACK));
    RunSeconds(1);
    EXPECT_FALSE(burst->IsPlaying());

    burst->SetActive(false);
    burst->SetActive(true);
    RunFrames();
    EXPECT_EQ(burst->ParticleCount(), 1);
}

TEST_F(EffectsTest, APrewarmedLoopStartsFullWithinItsShapeAndDiesOutWhenStopped) {
    const auto glitter = Build(R"({"ParticleSystem": {"sprites": ["dot"], "rate": 200, "prewarm": true,
        "maxParticles": 150, "size": 0.2, "shapeSize": [1, 1]}})")
                             ->Require<ParticleSystem>();
    // Three units wide and flat, the shape spans 150 pixels to either side. Particles 20 pixels
    // across add 10 around it, so 165 to the side and 15 above stay black.
    glitter->SetShapeScale({3, 0, 1});
    RunFrames();
    EXPECT_NEAR(glitter->ParticleCount(), 150, 10);
    Draw();
    EXPECT_THAT(At(120, 0), Looks(WHITE));
    EXPECT_THAT(At(165, 0), Looks(BLACK));
    EXPECT_THAT(At(0, 15), Looks(BLACK));

    // New particles now come from the area of this sprite, 200 pixels up. Its alpha of 0 means
    // that white found there can only be particles.
    glitter->SetShapeRenderer(
        Build(R"({"pos": [0, 2], "SpriteRenderer": {"sprite": "dot", "alpha": 0}})")->Require<SpriteRenderer>());
    RunSeconds(1.5);
    glitter->Stop();
    Draw();
    EXPECT_THAT(At(0, 200), Looks(WHITE));
    EXPECT_THAT(At(120, 0), Looks(BLACK));
    RunSeconds(1.1);
    EXPECT_FALSE(glitter->IsPlaying());
}

}  // namespace
}  // namespace engine
