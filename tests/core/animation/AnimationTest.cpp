/*
 * Steps scene components frame by frame and checks where a fade, an eased move, a wave, a delayed
 * hide and a toggle stand at chosen moments. The fixture puts the manager on one node and the
 * animated image on another, so the animated node can be hidden while the manager goes on running.
 * The expected numbers follow from 60 frames to a second.
 */
#include "core/animation/AnimationManager.h"
#include "core/behaviours/HideInAWhile.h"
#include "core/behaviours/SinWave.h"
#include "core/controls/EffectToggle.h"
#include "engine/data/Json.h"
#include "engine/scene/Template.h"
#include "support/SceneTest.h"

namespace core {
namespace {

using engine::Node;
using Frame = AnimationObjectFrame;

class AnimationTest : public SceneTest {
protected:
    std::shared_ptr<AnimationObject> Animate(const std::vector<Frame>& frames) {
        auto animation = std::make_shared<AnimationObject>();
        animation->animatedObject = node;
        animation->image = image;
        for (const Frame& frame : frames) {
            animation->AddFrame(frame);
        }
        manager->Add(animation);
        return animation;
    }

    // The order of these members matters: image is created on node, so node has to be initialised
    // first.
    engine::Ref<AnimationManager> manager = Node::Create("manager")->Add<AnimationManager>();
    engine::Ref<Node> node = Node::Create("coin");
    engine::Ref<engine::Image> image = node->Add<engine::Image>();
};

TEST_F(AnimationTest, AFadeHoldsThenFallsAndEndsOnTheOldColour) {
    image->SetAlpha(0.75F);
    const auto animation =
        Animate({Frame::CreateColorObjectFrame(0, 1, 1, 1, 1), Frame::CreateColorObjectFrame(0.4F, 1, 1, 1, 1),
                 Frame::CreateColorObjectFrame(0.5F, 1, 1, 1, 0)});
    RunFrames(20);
    // Adding an animation that is already running must not restart it. Frame 27 is 0.45 seconds
    // in, halfway from 0.4 to 0.5, hence alpha 0.5; a restart at frame 20 would still be holding
    // 1.
    manager->Add(animation);
    EXPECT_EQ(image->Alpha(), 1);
    RunFrames(7);
    EXPECT_NEAR(image->Alpha(), 0.5, 0.01);
    RunFrames(6);
    EXPECT_TRUE(animation->Finished());
    EXPECT_EQ(image->Alpha(), 0.75F);
}

TEST_F(AnimationTest, AnEasedMoveIsUndoneAndDroppedWhenItsNodeHides) {
    Frame end = Frame::CreatePositionObjectFrame(1, 160, 0, 0);
    end.easeType = Frame::ANIMATION_QUART;
    const auto animation = Animate({Frame::CreatePositionObjectFrame(0, 0, 0, 0), end});
    animation->resetIfInactive = animation->removeIfInactive = true;
    RunFrames(30);
    // Halfway through the second the quartic ease gives 0.5^4 = 0.0625, and 0.0625 * 160 = 10.
    EXPECT_NEAR(node->LocalPosition().x, 10, 0.01);
    node->SetActive(false);
    RunFrames();
    node->SetActive(true);
    RunFrames(5);
    EXPECT_EQ(node->LocalPosition().x, 0);
}

TEST_F(AnimationTest, AWaveBumpsThenRestsOrPlaysItsUnitsInTurn) {
    SinWave bump;
    bump.mode = SinWave::BUMP_AND_PAUSE;
    bump.amplitude = bump.speed = bump.pause = 2;
    EXPECT_NEAR(bump.Advance(engine::PI / 4).value_or(-1), 2, 1e-4);
    // At speed 2 the bump is over after PI / 2 seconds, about 1.57. These 2.39 seconds lie in the
    // pause and give 0, where an unbroken sine would be near -2.
    EXPECT_NEAR(bump.Advance(1.6F).value_or(-1), 0, 1e-4);
    EXPECT_FALSE(bump.Advance(3));

    SinWave units;
    units.animations = {{1, 2, 5}, {1, 1, -3}};
    EXPECT_NEAR(units.Advance(1).value_or(0), 5, 1e-4);
    EXPECT_FALSE(units.Advance(4));
    // The excess of a long step is not carried on: 4 seconds into a rise of 1 second still lands
    // on the peak, -3.
    EXPECT_NEAR(units.Advance(4).value_or(0), -3, 1e-4);
}

TEST_F(AnimationTest, ARestartKeepsANodeShownForAWholeInterval) {
    const auto hider = node->Add<HideInAWhile>();
    RunFrames(100);
    hider->Restart();
    // 215 frames in all would have hidden the node if Restart had not begun the count again.
    RunFrames(115);
    EXPECT_TRUE(node->ActiveSelf());
    RunFrames(10);
    EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(AnimationTest, AToggleReportsAtOnceAndANudgeLeavesItAsItWas) {
    const auto toggle = engine::Template::FromJson(engine::Json::Parse(R"({"size": [100, 40], "Button": {},
        "EffectToggle": {}, "children": [{"name": "mask", "RectMask": {}}, {"name": "icon", "Image": {}}]})"))
                            .Instantiate<EffectToggle>();
    toggle->OnValueChanged.Subscribe(toggle.Get(), [this](bool value) { trace += value ? "on" : "off"; });
    toggle->Toggle();
    EXPECT_EQ(trace, "on");
    toggle->PlayAnimationClickOnMe();
    RunFrames(20);
    // The nudge is seen under way here, 30 units off the place at -100 to which the icon returns,
    // and the listener hears nothing more.
    EXPECT_NEAR(toggle->GetNode().Find("icon")->AnchoredPosition().x, -70, 0.01);
    RunFrames(120);
    EXPECT_EQ(toggle->GetNode().Find("icon")->AnchoredPosition().x, -100);
    EXPECT_EQ(trace, "on");
}

}  // namespace
}  // namespace core
