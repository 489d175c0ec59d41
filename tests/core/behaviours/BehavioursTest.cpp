/*
 * Builds nodes from JSON layouts and checks what their behaviours do to activity, position, scale
 * and rotation. Layouts name the behaviours by their JSON keys, so no behaviour header is needed
 * here.
 */
#include "engine/data/Json.h"
#include "engine/scene/Template.h"
#include "support/SceneTest.h"

#include <set>

namespace {

using engine::Node;

class BehavioursTest : public SceneTest {
protected:
    static engine::Ref<Node> Build(std::string_view layout) {
        return engine::Template::FromJson(engine::Json::Parse(layout)).Instantiate();
    }
};

TEST_F(BehavioursTest, AChainShowsAndHidesItsFollowers) {
    const auto top = Build(R"({"children": [{"name": "lamp", "SceneObjectActivationChain": {"list": ["glow"]}},
                                            {"name": "glow", "active": false}]})");
    // No frame has run yet: the follower, inactive in the layout, is shown as soon as the tree is
    // instantiated.
    EXPECT_TRUE(top->Require("glow")->ActiveSelf());
    top->Require("lamp")->SetActive(false);
    EXPECT_FALSE(top->Require("glow")->ActiveSelf());
}

TEST_F(BehavioursTest, WavesMoveAndWidenAroundWhereTheNodeBegan) {
    const auto node = Build(R"({"pos": [7, 100],
        "SinSwinging": {"animations": [{"riseInterval": 1, "fallInterval": 1, "amplitude": 20}], "shift": 5},
        "SinXWidening": {"mode": 0, "amplitude": 0.5, "speed": 1.5708}})");
    RunFrames(60);
    EXPECT_EQ(node->AnchoredPosition().x, 7);
    // After one second the swing is at its peak: 100 + shift 5 + amplitude 20 = 125. The widening
    // has sin(1.5708) = 1, so its scale is 1 + 0.5.
    EXPECT_NEAR(node->AnchoredPosition().y, 125, 0.1);
    EXPECT_NEAR(node->LocalScale().x, 1.5, 0.01);
    EXPECT_EQ(node->LocalScale().y, 1);
}

TEST_F(BehavioursTest, RandomTurnsStayInRangeAndAreUndoneOnHiding) {
    const auto node = Build(R"({"RandomRotatingInRange":
        {"minInterval": 0.1, "maxInterval": 0.2, "speed": 600, "minTurning": -20, "maxTurning": -10}})");
    // The node starts at 0, outside the range, so it gets half a second to turn into it before the
    // first look.
    RunFrames(30);
    std::set<float> angles;
    for (int look = 0; look < 10; ++look) {
        // 20 frames last longer than the longest interval of 0.2 seconds, which is 12 frames, so
        // the target can change between looks.
        RunFrames(20);
        angles.insert(engine::DeltaAngle(0, node->LocalRotation()));
    }
    EXPECT_GT(angles.size(), 5U);
    EXPECT_GE(*angles.begin(), -20);
    EXPECT_LE(*angles.rbegin(), -10);
    node->SetActive(false);
    EXPECT_EQ(node->LocalRotation(), 0);
}

}  // namespace
