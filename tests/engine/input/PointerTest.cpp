/*
 * Plays pointer gestures on a small scene and checks which node hears them, in what order, and how
 * they end. The fixture builds a camera, a world node and a canvas whose list holds a smaller
 * tile. Listen subscribes to the chosen kinds of event, whose handlers append words to one shared
 * trace; Trace hands that text over and empties it, so each check sees only what came since the
 * last. HitAt skips the gestures and asks the hit test directly. The last tests cover the back key
 * and text entry, which also go through Input.
 */
#include "engine/input/Collider.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/PointerListener.h"
#include "engine/input/TextEntry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The tile lies around this point and reaches 50 to each side, so a move of 20 stays on it and one
// of 80 leaves it for the list.
constexpr Vec2 MIDDLE{360, 640};

class PointerTest : public EngineTest {
protected:
    // Each letter of `kinds` traces one kind: press (down and up), click, hover or drag.
    Ref<PointerListener> Listen(const std::string& name, std::string_view kinds) {
        const auto listener = scene->Require(name)->Add<PointerListener>();
        const auto note = [&](char kind, Event<const PointerEvent&>& event, const std::string& word) {
            if (kinds.find(kind) == std::string_view::npos) return;
            // The handler outlives this call, so it keeps its own copy of the text; references to
            // name and word would dangle.
            event.Subscribe(&*listener, [this, entry = name + "." + word + " "](const auto&) { trace += entry; });
        };
        note('p', listener->onDown, "down");
        note('p', listener->onUp, "up");
        note('c', listener->onClick, "click");
        note('h', listener->onEnter, "enter");
        note('h', listener->onExit, "exit");
        note('d', listener->onBeginDrag, "begin");
        note('d', listener->onDrag, "drag");
        if (kinds.find('d') != std::string_view::npos) {
            // Subscribed apart from the others because the word depends on the event: a cancelled
            // drag must not look like a finished one.
            listener->onEndDrag.Subscribe(&*listener, [this, name](const PointerEvent& event) {
                trace += name + (event.cancelled ? ".cancel " : ".end ");
            });
        }
        return listener;
    }
    std::string Trace() { return std::exchange(trace, {}); }
    static std::string HitAt(Vec2 point) { return HitTest(point) ? HitTest(point)->Name() : ""; }

    std::string trace;
    Ref<Node> scene = Build(R"({"children": [
        {"Camera": {"main": true, "layers": [0]}},
        {"name": "world"},
        {"Canvas": {}, "children": [{"name": "list", "size": [400, 400], "children": [
            {"name": "tile", "size": [100, 100]}]}]}]})");
};

TEST_F(PointerTest, EachKindClimbsToItsNearestHandler) {
    Listen("list", "pcd");
    Listen("tile", "c");
    // A move of exactly the threshold is not yet a drag. The press climbs to the list because the
    // tile does not listen for it, while the click stops at the tile although the list wants
    // clicks too.
    Drag(MIDDLE, MIDDLE + Vec2(DRAG_THRESHOLD, 0));
    EXPECT_EQ(Trace(), "list.down list.up tile.click ");
}

TEST_F(PointerTest, APressThatEndsElsewhereIsNoClick) {
    Listen("tile", "pch");
    // The release happens over the list, yet the up goes to the tile, where the press began.
    Drag(MIDDLE, MIDDLE + Vec2(80, 0));
    EXPECT_EQ(Trace(), "tile.enter tile.down tile.exit tile.up ");
}

TEST_F(PointerTest, ADragReportsOnMovementAndEndsAfterItsOwnClick) {
    Listen("tile", "pcd");
    Press(MIDDLE);
    MoveTo(MIDDLE + Vec2(20, 0));
    // The pointer stays where it is, so this adds no second drag to the trace.
    MoveTo(MIDDLE + Vec2(20, 0), 5);
    Release();
    EXPECT_EQ(Trace(), "tile.down tile.begin tile.drag tile.up tile.click tile.end ");
}

TEST_F(PointerTest, ADragTakenByAnAncestorReleasesThePressWithoutAClick) {
    Listen("list", "d");
    Listen("tile", "pc");
    Drag(MIDDLE, MIDDLE + Vec2(20, 0), 1);
    EXPECT_EQ(Trace(), "tile.down list.begin tile.up list.drag list.end ");
}

// A press taken away by focus loss still ends, but as cancelled, so that no handler takes it for a drop.
TEST_F(PointerTest, ADragGetsItsEndWhenHiddenAndOnFocusLoss) {
    const auto tile = Listen("tile", "cd");
    Press(MIDDLE);
    MoveTo(MIDDLE + Vec2(20, 0));
    GetEngine().SetFocused(false);
    // The drag ended with the focus, so this release must add neither an end nor a click.
    Release();
    EXPECT_EQ(Trace(), "tile.begin tile.drag tile.cancel ");
    GetEngine().SetFocused(true);

    // A release that never came, as when it was let go outside the window.
    Press(MIDDLE);
    MoveTo(MIDDLE + Vec2(20, 0));
    // A press while the old one is still held first cancels the old drag, then starts a gesture of
    // its own, which ends as a click.
    Press(MIDDLE);
    Release();
    EXPECT_EQ(Trace(), "tile.begin tile.drag tile.cancel tile.click ");

    Press(MIDDLE);
    MoveTo(MIDDLE + Vec2(20, 0));
    // Hiding the node ends its drag with a plain end, and the move that follows is no longer
    // reported.
    tile->SetActive(false);
    MoveTo(MIDDLE);
    Release();
    EXPECT_EQ(Trace(), "tile.begin tile.drag tile.end ");
}

TEST_F(PointerTest, AHandlerMayDestroyItsNodeMidGesture) {
    const auto tile = Listen("tile", "pchd");
    // This handler is subscribed after the one from Listen, so begin is traced before the list and
    // the tile in it are destroyed. Nothing may reach the tile after that, not even the up.
    tile->onBeginDrag.Subscribe(&*tile, [&](const auto&) { scene->Require("list")->Destroy(); });
    Drag(MIDDLE, MIDDLE + Vec2(40, 0), 2);
    EXPECT_EQ(Trace(), "tile.enter tile.down tile.begin ");
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(PointerTest, MasksGroupsPaddingAndScaleDecideWhatIsHit) {
    const Ref<Node> list = scene->Require("list");
    // The padding widens the hit area by 30 to the right, from 50 to 80, so 70 hits on that side
    // and misses on the left.
    Listen("tile", "c")->SetPadding({0, 0, 30, 0});
    EXPECT_EQ(HitAt(MIDDLE + Vec2(70, 0)), "tile");
    EXPECT_EQ(HitAt(MIDDLE - Vec2(70, 0)), "");

    // The mask cuts the cover of 300 down to 20, which reaches 10 from the middle, so a point 20
    // away falls through to the tile.
    const Ref<Node> mask = Build(R"({"size": [20, 20], "RectMask": {}, "CanvasGroup": {}, "children": [
        {"name": "cover", "size": [300, 300], "Image": {"takesInput": true}}]})",
                                 list);
    EXPECT_EQ(HitAt(MIDDLE), "cover");
    EXPECT_EQ(HitAt(MIDDLE + Vec2(20, 0)), "tile");
    mask->Get<CanvasGroup>()->SetBlocksInput(false);
    EXPECT_EQ(HitAt(MIDDLE), "tile");

    list->Add<CanvasGroup>()->SetInteractable(false);
    Tap(MIDDLE);
    EXPECT_EQ(Trace(), "");
    list->SetLocalScale(0);
    EXPECT_EQ(HitAt(MIDDLE), "");
}

TEST_F(PointerTest, TheWorldIsHitByShapeFrontFirstAndBehindTheUi) {
    // The nearest node is on layer 3, which the camera does not show, so it is never hit. The
    // outline lies farthest back but has the higher sorting order and comes first. The box shows
    // only where the capsule's round end leaves a corner free, as at (120, 250).
    const Ref<Node> world = Build(R"({"children": [
        {"name": "unseen", "layer": 3, "pos": [0, 0, -9], "BoxCollider": {"size": [9, 9]}},
        {"name": "outline", "pos": [0, 0, 5], "SpriteRenderer": {"sortingOrder": 1}, "OutlineCollider": {}},
        {"name": "capsule", "pos": [0, 0, -1], "CapsuleCollider": {"size": [2, 4]}},
        {"name": "box", "scale": 2, "BoxCollider": {"size": [1, 2]}}]})");
    Picture leftHalf(100, 100);
    // Only the left 50 columns are painted opaque, so the outline is hit 30 to the left, and 30 to
    // the right the capsule is.
    for (int y = 0; y < 100; ++y) std::fill_n(&leftHalf.At(0, y), 50, Pixel{0, 0, 0, 255});
    world->Require<SpriteRenderer>("outline")->SetSprite(Sprite(Texture(leftHalf)));

    EXPECT_EQ(HitAt(MIDDLE - Vec2(30, 0)), "outline");
    EXPECT_EQ(HitAt(MIDDLE + Vec2(30, 0)), "capsule");
    EXPECT_EQ(HitAt(MIDDLE + Vec2(120, 250)), "box");
    EXPECT_EQ(HitAt(MIDDLE + Vec2(140, 0)), "");
    // The scale of 2 turns the size 1 by 2 into 2 by 4, centred on the node.
    EXPECT_EQ(world->Require<Collider>("box")->Bounds(), (Rect{-1, -2, 2, 4}));
    // Without a listener the tile let the pointer through to the world; with one it covers it.
    Listen("tile", "c");
    EXPECT_EQ(HitAt(MIDDLE - Vec2(30, 0)), "tile");
}

TEST_F(PointerTest, TheBackKeyLastsOneFrameAndCanBeTakenOnce) {
    PressBack();
    EXPECT_TRUE(Input::ConsumeBack());
    EXPECT_FALSE(Input::BackPressed());
    PressBack();
    RunFrames();
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(PointerTest, TextEntryCountsCharactersAndKeepsTheBackKey) {
    // At most four characters fit and the line break is dropped, which gives Мими; Backspace
    // leaves Мим. Enter closes the entry, so the text posted after it is ignored.
    const auto name = TextEntry::Open("Mia", "Mia", 4);
    Input::PostText("Ми\nмико");
    Input::PostKey(Key::Backspace);
    Input::PostKey(Key::Enter);
    Input::PostText("late");
    RunFrames();
    EXPECT_EQ(name->Text(), "Мим");
    EXPECT_EQ(name->Status(), TextEntry::State::Done);

    const auto other = TextEntry::Open("");
    // The entry uses up the back key to cancel itself, so the game must not see it as well.
    PressBack();
    EXPECT_EQ(other->Status(), TextEntry::State::Cancelled);
    EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace engine
