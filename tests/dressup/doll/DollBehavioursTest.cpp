/*
 * Moves the doll in three ways, by the squash animation, by shifting a worn element and by
 * dragging, and checks that it comes back to rest. The first test builds a small tree of its own,
 * while the others open a doll from the cabinet. Positions are compared in the world for what must
 * not appear to move, and locally for what must be restored.
 */
#include "core/game/GManager.h"
#include "core/records/FeatureItem.h"
#include "dressup/doll/DragableAndReturnable.h"
#include "dressup/doll/SwellOnClick.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/render/SpriteRenderer.h"
#include "support/game/CabinetGameTest.h"

namespace dressup {
namespace {

using core::Game;
using engine::Vec3;

using DollBehavioursTest = CabinetGameTest;

TEST_F(DollBehavioursTest, ASquashSparesWhatMustNotSwellAndEndsAtRestEvenOnAMovedDoll) {
    // The half scale, the rotation and the offsets make local and world values differ, so a mix-up
    // between them would show.
    const auto doll = Build(R"({"scale": 0.5, "children": [{
        "name": "body", "pos": [1, 2], "rotation": 20,
        "SwellOnClick": {"duration": 1, "amplitude": 0.5, "moveAmplitude": 1, "swellingX": true, "movingY": true},
        "children": [{"name": "hat", "pos": [2, 3]}, {"name": "veil", "SpriteRenderer": {}}]}]})");
    const auto swell = doll->Require<SwellOnClick>("body");
    const auto hat = doll->Require("hat");
    const auto veil = doll->Require<engine::SpriteRenderer>("veil");
    swell->AddDontSwellObject(hat);
    swell->AddHideOnSwellObject(&veil->GetNode());
    const Vec3 hatAtRest = hat->Position();

    swell->PlayAnimation(1);
    // Half of the duration is the peak: 1 + 0.5 = 1.5 across. The hat keeps its world scale of
    // 0.5, the doll's own, although its parent has swollen.
    RunSeconds(0.5);
    EXPECT_NEAR(swell->GetNode().LocalScale().x, 1.5, 0.01);
    EXPECT_NEAR(engine::Distance(hat->Position(), hatAtRest), 0, 1e-4);
    EXPECT_NEAR(hat->WorldScale().x, 0.5, 1e-4);
    EXPECT_EQ(veil->Alpha(), 0);

    // Asking again halfway must not start over: the 0.6 seconds below bring the first run to 1.1
    // of its 1 second, but a new run would still be under way.
    swell->PlayAnimation(1);
    doll->SetLocalPosition(Vec3(5, 5, 0));
    RunSeconds(0.6);
    // Compared exactly, as small leftovers would add up over repeated squashes.
    EXPECT_EQ(swell->GetNode().LocalScale(), Vec3(1));
    EXPECT_EQ(swell->GetNode().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(hat->LocalPosition(), Vec3(2, 3, 0));
    EXPECT_EQ(veil->Alpha(), 1);
}

TEST_F(DollBehavioursTest, OnlyALastingMoveOfAnElementReachesTheCatalogue) {
    ReachQuietCabinet();
    Play("tap place0/dollPreview\nwait 1");
    const auto dress = Game().dollEditorManager->GetElementByCategory("09");
    const core::FeatureItem& item = *Game().dollEditorManager->GetFeatureItem("09_001");
    const auto swell = dress->GetNode().GetInParents<SwellOnClick>();
    const Vec3 rest = dress->GetNode().LocalPosition();

    dress->GetNode().SetLocalPosition(rest + Vec3(1, 0, 0));
    // The element is shifted already, but a squash is asked for in each frame. The item's offset
    // must stay as it was, since movement during an animation is not a lasting move.
    for (int frame = 0; frame < 60; ++frame) {
        swell->PlayAnimation(1);
        RunFrames();
    }
    EXPECT_EQ(item.offsetX, rest.x);
    // With no more squashes the shift outlives the animation and is written to the item.
    RunSeconds(2);
    EXPECT_EQ(item.offsetX, rest.x + 1);
}

TEST_F(DollBehavioursTest, ADraggedDollHoldsTheEditorOpenAndSnapsBack) {
    ReachQuietCabinet();
    Play("tap place0/dollPreview\nwait 0.1");
    const auto doll = Find("DollEditor/Doll");
    const Vec3 rest = doll->Position();

    // The back key comes while the finger is still down, so the editor has to stay open. The
    // shadow is hidden until the release.
    Play("press Doll/Element_09\nmove by:60,60\nkey back\nwait 0.1\nexpect DollEditorInterface");
    EXPECT_GT(doll->Position().x, rest.x);
    EXPECT_FALSE(doll->Parent()->FindChild("shadow")->ActiveSelf());
    Play("release\nexpect DollEditor/shadow");
    EXPECT_NEAR(engine::Distance(doll->Position(), rest), 0, 1e-4);

    Play("press Doll/Element_09\nmove by:60,-60");
    // Here no release comes: hiding the editor must itself end the drag and put the doll back.
    Game().ShowDollEditor(false);
    EXPECT_EQ(DragableAndReturnable::Count(), 0);
    EXPECT_NEAR(engine::Distance(doll->Position(), rest), 0, 1e-4);
}

}  // namespace
}  // namespace dressup
