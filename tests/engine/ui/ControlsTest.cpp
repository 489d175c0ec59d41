/*
 * Drives buttons, sliders, scroll views and list layouts with simulated presses, drags, wheel
 * turns and passing time, and checks the geometry and the notifications that result. Controls are
 * built from JSON under a canvas that is made anew for each test. Without a position of their own
 * they are centred on MIDDLE, so pointer positions are written as offsets from that point.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Vec2 MIDDLE{360, 640};

class ControlsTest : public EngineTest {
protected:
    template <class T>
    Ref<T> Make(std::string_view layout) {
        return Build(layout, canvas)->Require<T>();
    }
    // Content 4400 tall in a view of 400 leaves 4000 to scroll, the number on which the later
    // expectations rest.
    Ref<ScrollView> MakeScrollView() {
        const auto view = Make<ScrollView>(R"({"size": [400, 400], "ScrollView": {}, "children": [
            {"name": "content", "anchor": "stretch-top", "pivot": [0.5, 1], "size": [0, 4400]}]})");
        RunFrames();
        return view;
    }

    Ref<Node> canvas = Build(R"({"Canvas": {}})");
};

TEST_F(ControlsTest, AButtonSquashesWithoutTouchingItsScaleOrSlippingFromUnderThePress) {
    const auto button = Make<Button>(R"({"size": [200, 100], "Button": {}})");
    Node& node = button->GetNode();
    int clicks = 0;
    button->onClick.Subscribe(&node, [&] { ++clicks; });

    // Just inside the right edge at 100. Once squashed below 190 the button reaches less than 95
    // from its centre, so the pointer is outside what is drawn, yet the release must still click.
    Press(MIDDLE + Vec2(99, 0));
    RunSeconds(0.5);
    EXPECT_LT(node.WorldRect().width, 190);
    EXPECT_EQ(node.LocalScale().x, 1);
    Release();
    node.SetLocalScale(2);
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(node.WorldRect().width, 400);

    // Deactivating the button under the pointer drops the press: no click follows, and no squash
    // is left when it returns.
    Press(MIDDLE);
    node.SetActive(false);
    Release();
    node.SetActive(true);
    button->SetInteractable(false);
    Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(node.WorldRect().width, 400);
}

TEST_F(ControlsTest, ASliderTellsOfThePressBeforeItFollowsThePointer) {
    const auto slider = Make<Slider>(R"({"size": [400, 40], "Slider": {"max": 100}, "children": [
        {"name": "fill", "anchor": "stretch"}, {"name": "handle", "size": [40, 40]}]})");
    std::string trace;
    slider->onPressed.Subscribe(&*slider, [&] { trace += "pressed "; });
    slider->onValueChanged.Subscribe(&*slider, [&](float value) { trace += fmt::format("{:.0f} ", value); });
    slider->onReleased.Subscribe(&*slider, [&] { trace += "released"; });

    Press(MIDDLE);
    // The track is 400 wide for 100 units, so 4 to the right adds 1. The next move goes beyond the
    // end at 200 and is clamped to 100.
    MoveTo(MIDDLE + Vec2(4, 0));
    MoveTo(MIDDLE + Vec2(300, 200));
    Release();
    slider->SetValueWithoutNotify(25);
    EXPECT_EQ(trace, "pressed 50 51 100 released");
    EXPECT_FLOAT_EQ(slider->GetNode().Require("fill")->Size().x, 100);
    // The track starts at 360 - 200 = 160, and a quarter of 400 further on is 260.
    EXPECT_FLOAT_EQ(PointOf(slider->GetNode().Require("handle")).x, 260);
}

TEST_F(ControlsTest, AFlungScrollViewSlidesOnUntilItIsCaught) {
    const auto view = MakeScrollView();
    Vec2 reported;
    view->onValueChanged.Subscribe(&*view, [&](Vec2 position) { reported = position; });
    Drag(MIDDLE, MIDDLE + Vec2(50, 200));
    RunSeconds(0.3);
    const Vec2 slid = view->Content()->AnchoredPosition();
    EXPECT_EQ(slid.x, 0);
    // The pointer moved only 200, so the rest was covered by sliding on.
    EXPECT_GT(slid.y, 400);
    // The reported position is 1 at the top and 0 at the bottom: at 1000 of 4000 it would be 0.75.
    EXPECT_FLOAT_EQ(reported.y, 1 - slid.y / 4000);

    Tap(MIDDLE);
    RunSeconds(0.3);
    EXPECT_EQ(view->Content()->AnchoredPosition(), slid);
}

TEST_F(ControlsTest, AScrollViewResistsAtItsEndsAndComesBack) {
    const auto view = MakeScrollView();
    const auto position = [&] { return view->Content()->AnchoredPosition().y; };
    Drag(MIDDLE, MIDDLE - Vec2(0, 300));
    EXPECT_THAT(position(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    RunSeconds(1);
    EXPECT_EQ(position(), 0);

    view->SetVerticalNormalizedPosition(0);
    MoveTo(MIDDLE);
    // Both turns arrive before one frame and are applied in order: at 4000 the first has no room
    // left, then the second goes back by 120. Added up first, they would cancel out and leave
    // 4000.
    Input::PostWheel({0, -1});
    Input::PostWheel({0, 1});
    RunFrames();
    EXPECT_EQ(position(), 3880);

    // Content shorter than its view has nothing to scroll, so it must settle at the top.
    view->Content()->SetSizeDelta({0, 100});
    RunSeconds(1);
    EXPECT_EQ(position(), 0);
}

TEST_F(ControlsTest, ListsPlaceTheirActiveChildren) {
    // Three children of 100 by 40 take part. Column: 5 + 3 * 40 + 2 * 10 + 5 = 150 high, so the
    // first centre is at 75 - 5 - 20 = 50. Row: 300 wide against the right edge, with centres from
    // -50 to 150. Two to a line: 100 + 20 + 100 puts the centres at -60 and 60, and the third
    // child opens a second line.
    const struct {
        const char* settings;
        Vec2 size;
        Vec2 first;
        Vec2 last;
    } cases[]{
        {R"("spacing": 10, "padding": 5, "fit": true)", {400, 150}, {0, 50}, {0, -50}},
        {R"("direction": "Row", "align": "End", "crossAlign": "Start")", {400, 400}, {-50, 180}, {150, 180}},
        {R"("perLine": 2, "crossSpacing": 20, "fit": true)", {400, 80}, {-60, 20}, {-60, -20}},
    };
    for (const auto& [settings, size, first, last] : cases) {
        SCOPED_TRACE(settings);
        const Ref<Node> list = Build(std::string(R"({"size": [400, 400], "ListLayout": {)") + settings + R"(},
            "children": [{"size": [100, 40]}, {"size": [9, 9], "active": false}, {"size": [9, 9], "IgnoreLayout": {}},
                         {"size": [100, 40], "anchor": "top", "pivot": [0, 0]}, {"size": [100, 40]}]})",
                                     canvas);
        RunFrames();
        EXPECT_EQ(list->Size(), size);
        EXPECT_EQ(PointOf(list->Child(0)) - MIDDLE, first);
        EXPECT_EQ(PointOf(list->Child(4)) - MIDDLE, last);
    }
}

}  // namespace
}  // namespace engine
