/*
 * Plays finger gestures on a horizontal row and a vertical list and checks the scroll position
 * after flings, overpulls, glides and direct calls. Presses, moves and releases go through the
 * canvas, and time is run between them because inertia and the return from an overpull take time.
 * The row scrolls from -1000 to 0, so pulling it to the right from 0 goes past its end.
 */
#include "core/controls/ScrollableArea.h"

#include "core/controls/ScrollableAreaHorizontal.h"
#include "support/EngineTest.h"

namespace {

class ScrollableAreaTest : public EngineTest {
protected:
    engine::Ref<engine::Node> canvas = Build(R"({"Canvas": {}, "children": [
        {"name": "row", "size": [0, 200], "ScrollableAreaHorizontal":
            {"minScrollPosition": -1000, "maxScrollPosition": 0, "padding": [5000, 0, 5000, 0]}},
        {"name": "list", "pos": [0, 0], "ScrollableArea": {"minScrollPosition": 0, "slider": "thumb"}},
        {"name": "thumb", "size": [10, 10]}]})");
    engine::Ref<core::ScrollableAreaHorizontal> row = canvas->Require<core::ScrollableAreaHorizontal>("row");
    engine::Ref<core::ScrollableArea> list = canvas->Require<core::ScrollableArea>("list");

    static engine::Vec2 At(float x) { return {x, 640}; }
};

TEST_F(ScrollableAreaTest, AFlingSlidesOnButARestingFingerThrowsNothing) {
    Drag(At(600), At(400));
    const float released = row->Value();
    RunSeconds(1);
    EXPECT_LT(row->Value(), released - 100);

    row->ScrollTo(0);
    Press(At(600));
    MoveTo(At(400), 10);
    // The pause lets the finger's speed die away. The row then ends at -180, within the finger's
    // travel of 200, so the release added nothing.
    RunSeconds(0.5);
    Release();
    RunSeconds(1);
    EXPECT_NEAR(row->Value(), -180, 1);
}

TEST_F(ScrollableAreaTest, PulledPastItsEndItResistsAndReturnsWithoutSnapping) {
    Press(At(100));
    MoveTo(At(120));
    MoveTo(At(520), 10);
    // From 120 to 520 the finger travels 400 past the limit of 0, yet the row gives way by just
    // 80.
    EXPECT_FLOAT_EQ(row->Value(), 80);
    RunSeconds(0.5);
    Release();

    // The row is caught on its way back. The new drag has to go on from the offset on show;
    // resisting that offset a second time would make the row jump.
    Press(At(100));
    const float returning = row->Value();
    MoveTo(At(112));
    const float caught = row->Value();
    EXPECT_GT(caught, 40);
    EXPECT_NEAR(caught, returning, 1);
    RunSeconds(0.5);
    EXPECT_EQ(row->Value(), caught);

    Release();
    RunSeconds(0.3);
    EXPECT_TRUE(row->ScrollMaxed());
}

TEST_F(ScrollableAreaTest, AGlideEndsAtItsTarget) {
    row->GlideTo(-300);
    RunSeconds(1);
    EXPECT_NEAR(row->Value(), -300, 1.5);
}

TEST_F(ScrollableAreaTest, TheSliderShowsThePositionOnlyWhileThereIsSomethingToScroll) {
    const engine::Ref<engine::Node> thumb = canvas->Require("thumb");
    list->SetVisibleAreaHeight(400);
    list->SetMaxScroll(400);
    list->ActivateSlider(true, 50);
    list->ScrollToEnd();
    EXPECT_TRUE(thumb->ActiveSelf());
    // The thumb takes the visible share of the content: 400 / (400 + 400) of 400 is 200. At the
    // end it has moved down the other 200, from 50 to -150.
    EXPECT_FLOAT_EQ(thumb->SizeDelta().y, 200);
    EXPECT_FLOAT_EQ(thumb->AnchoredPosition().y, -150);

    list->SetItemsNumber(3);
    list->CheckScrollInBounds();
    EXPECT_EQ(list->Value(), 0);
    EXPECT_FALSE(thumb->ActiveSelf());
    // With nothing to scroll, position over range would be 0 / 0, and the NaN would stay in the
    // thumb's position.
    EXPECT_TRUE(std::isfinite(thumb->AnchoredPosition().y));
}

TEST_F(ScrollableAreaTest, AListPulledPastItsStartComesBackOnlyWithInertia) {
    for (const bool useInertia : {false, true}) {
        const auto layout = std::string(R"({"Canvas": {}, "children": [{"name": "list", "size": [400, 400],
            "ScrollableArea": {"minScrollPosition": 0, "maxScrollPosition": 500, "useInertia": )") +
                            (useInertia ? "true" : "false") + "}}]}";
        const engine::Ref<engine::Node> window = Build(layout);
        // This list hides the fixture's member of the same name.
        const auto list = window->Require<core::ScrollableArea>("list");
        list->ScrollTo(-100, true);
        EXPECT_EQ(list->Value(), -100);
        // Without the second argument the resistance applies, and 100 past the start counts as 40.
        // The drag below, also 100 past the start, gives the same -40.
        list->ScrollTo(-100);
        EXPECT_FLOAT_EQ(list->Value(), -40);
        list->ScrollToStart();

        Press({360, 640});
        MoveTo({360, 620});
        MoveTo({360, 520}, 10);
        RunSeconds(0.5);
        Release();
        EXPECT_FLOAT_EQ(list->Value(), -40) << useInertia;
        RunSeconds(0.2);
        EXPECT_EQ(list->Value(), useInertia ? 0 : -40) << useInertia;
        window->Destroy();
        // Gives the destroyed window a frame to go before the next round builds another in the
        // same place.
        RunFrames();
    }
}

}  // namespace
