/*
 * Tests the script commands that play the game, on a small scene of its own: a scrolling list of
 * forty buttons and a hidden cover. Each button adds its number to tapped when clicked, so the
 * list shows which presses arrived, in what order and how often. Play runs the lines and throws a
 * Failure when one does not hold, and ExpectFailure checks the reason it gives.
 */
#include "drive/Driver.h"

#include "core/controls/ScrollableAreaHorizontal.h"
#include "drive/Target.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"
#include "engine/input/TextEntry.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/IDeviceSupport.h"
#include "platform/Services.h"
#include "support/game/GameTest.h"

namespace drive {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Plays a list of forty buttons in place of the game.
class DriverTest : public GameTest {
protected:
    DriverTest() {
        application.Launch([this](const std::string&) {
            const Ref<Node> canvas = Build(R"({"Canvas": {}, "children": [
                {"name": "list", "size": [400, 400], "ScrollView": {}, "RectMask": {}, "children": [
                    {"name": "content", "anchor": "stretch-top", "pivot": [0.5, 1], "ListLayout": {"fit": true}}]},
                {"name": "cover", "active": false, "anchor": "stretch", "HitArea": {}}]})");
            for (int number = 1; number <= 40; ++number) AddRow(canvas->Require("content"), number);
        });
        // Lets the launched scene run before the first line of a test looks for its nodes.
        RunFrames();
    }

    // A row is 100 high and the list 400, so about four rows are in sight and the others have to
    // be scrolled to. The label says "/40" in any list, and the click is tied to the row's node.
    void AddRow(Ref<Node> list, int number) {
        const Ref<Node> row = Build(R"({"name": "row", "size": [400, 100], "Button": {}, "children": [
            {"name": "label", "anchor": "stretch", "Text": {}}]})",
                                    list);
        row->Require<Text>("label")->SetText(fmt::format("Row {}/40", number));
        row->Get<Button>()->onClick.Subscribe(&*row, [this, number] { tapped.push_back(number); });
    }

    // The reason need only be a part of the message, so a test can name just the words that
    // matter.
    void ExpectFailure(const std::string& lines, const std::string& reason) {
        EXPECT_THAT([&] { Play(lines); }, ThrowsMessage<Failure>(HasSubstr(reason))) << lines;
    }

    std::vector<int> tapped;
};

TEST_F(DriverTest, TargetsPickByPathOrdinalAndTextAndPreferWhatIsVisible) {
    // A name without an ordinal prefers a visible row: after scrolling to row 30, plain "row" must
    // match one in sight and not the first of the list.
    Play(R"(
        repeat 2
            tap list/row#2   # the second
        end
        tap text="Row 3/40"
        scroll-to row#30
        tap row#30/label
        expect row "Row 30*"
        expect-gone row#1
        tap-if row#1
        scroll-to row#1
        tap row@0.9,0.5
    )");
    // The loop gives 2 twice and the text 3. The press on the label counts for its button, 30.
    // tap-if adds nothing, as row 1 is out of sight then, and the last tap, near the right end of
    // a row, gives 1.
    EXPECT_THAT(tapped, testing::ElementsAre(2, 2, 3, 30, 1));
}

TEST_F(DriverTest, ScrollToAlsoDragsTheGamesOwnStrips) {
    const Ref<Node> strip = Build(R"({"name": "strip", "anchor": "bottom", "pos": [0, 100], "size": [0, 100],
        "ListLayout": {"direction": "Row", "fit": true}})",
                                  Find("list")->Parent());
    for (int number = 1; number <= 9; ++number) AddRow(strip, number);
    // Nine rows of 400 are far wider than the screen, so the last one can be tapped only after the
    // strip was dragged.
    strip->Add<core::ScrollableAreaHorizontal>()->SetMinScroll(-1500, true);
    Play("wait 0.1\nscroll-to strip/row#9\ntap strip/row#9");
    EXPECT_THAT(tapped, testing::ElementsAre(9));
    ExpectFailure("scroll-to strip/row#1", "out of sight");  // It lies beyond the strip's maximum.
}

TEST_F(DriverTest, ALineThatDoesNotHoldFailsWithItsReason) {
    // The number in the reason is the line within the script, here the second.
    ExpectFailure("wait 0\ntap nobody", "script:2: tap nobody: nothing matches");
    // A tap does not scroll by itself, so a row further down fails until scroll-to has been used.
    ExpectFailure("tap row#9", "out of sight");
    ExpectFailure("tap cover", "hidden");
    ExpectFailure("expect row#1 Other", "Row 1/40");
    ExpectFailure("expect-gone row", "is visible");
    ExpectFailure("tap", "usage");
    ExpectFailure("repeat 2", "no end");
    ExpectFailure("expect-file nothing.txt", "no such file");
    // The value of "text" is itself JSON in a string, and the path goes on into it: /text/coins
    // finds 5. For an array, /length gives the number of its entries.
    Play(R"(write-file a.json '{"dolls": [{"name": "Mia"}], "text": "{\"coins\": 5}"}'
            expect-json a.json /dolls/0/name Mia
            expect-json a.json /text/coins 5)");
    ExpectFailure("expect-json a.json /dolls/length 2", "it is 1");
    // The picture is three wide, two high and red throughout, so one check can fail by its size
    // and the other by its colour.
    Files::Replace(Files::Join(Files::Home(), "a.png"), Picture(3, 2, {255, 0, 0, 255}).EncodePng());
    Play("expect-picture a*.png 3x2 FF0000");
    ExpectFailure("expect-picture a.png 2x3", "it is 3x2");
    ExpectFailure("expect-picture a.png 3x2 00FF00", "nothing of that colour");

    // The cover now stretches over the whole scene, so a press meant for a row lands on it and
    // random presses have no effect.
    Find("cover")->SetActive(true);
    ExpectFailure("tap row", "cover takes the press");
    ExpectFailure("monkey 1", "nothing has taken input");
    // An error logged by the program fails the next line, even one that only waits.
    LogError("oops");
    ExpectFailure("wait 0", "oops");
    // None of the lines that failed may have pressed a row on the way.
    EXPECT_TRUE(tapped.empty());
}

TEST_F(DriverTest, TextEntryAndToastsShowOverTheScene) {
    // The entry takes nine characters, so "Rosalind Rose" ends after the space. The typed text
    // replaces Mia, and the entry is kept to read its state after the panel has gone.
    const auto entry = TextEntry::Open("Mia", "Mia", 9);
    platform::Services::Get<platform::IDeviceSupport>().ShowToast({.message = "Saved"});
    Play(R"(
        until TextEntry/text Mia
        type Rosalind Rose
        expect TextEntry/text "Rosalind "
        tap TextEntry/doneButton
        expect-gone TextEntry/panel
        until Toast/message Saved
        until-gone Toast/message
    )");
    EXPECT_EQ(entry->Status(), TextEntry::State::Done);
}

// A box or a board keeps the side margin as the pieces on it do, unless it runs across the whole width; a tip hides a
// text below it whole or not at all.
TEST_F(DriverTest, ProofreadHoldsPanelsToTheMarginAndTextsBelowATipWholeOrFree) {
    struct Case {
        std::string layout;
        std::string_view fault;  // Empty for none.
    };
    // A diary whose header lies below a tip of this width.
    const auto diaryWithTip = [](int tipWidth) {
        // The header is 480 wide. A tip of 200 covers its middle and leaves letters showing on
        // both sides, which is the fault, while one of 500 hides it whole.
        return std::string(R"({"name": "DiaryTasksWindow", "anchor": "bottom", "pos": [0, 200], "children": [
            {"name": "fit", "children": [{"name": "frame", "children": [
                {"name": "header", "size": [480, 44], "Text": {"text": "Do every task to win a gift!", "fontSize": 31}},
                {"name": "tipLayer", "children": [{"name": "tip", "size": [)") +
               std::to_string(tipWidth) + R"(, 140], "children": [
                    {"name": "bubble", "anchor": "stretch", "Image": {"sprite": "diary/tipBubble", "takesInput": true}}]}]}]}]}]})";
    };
    // On the screen of 432 pixels, the box of 560 units measures 420, which leaves 6 on each side.
    // The same box passes once ScaleToFit shrinks it, the bar because it runs from edge to edge,
    // and the scenery because nothing lies on it.
    const std::vector<Case> cases{
        {R"({"name": "box", "anchor": "bottom", "pos": [0, 160], "size": [560, 200], "Image": {"sprite": "ui/window"},
             "children": [{"size": [300, 80], "Text": {"text": "Name"}}]})",
         "box is 6 px from the screen's left edge, where the margin is 11"},
        {R"({"name": "box", "anchor": "bottom", "pos": [0, 160], "size": [560, 200], "Image": {"sprite": "ui/window"},
             "ScaleToFit": {"margin": [40, 0]}, "children": [{"size": [300, 80], "Text": {"text": "Name"}}]})",
         ""},
        {R"({"name": "bar", "anchor": "stretch-bottom", "pos": [0, 160], "size": [0, 200], "Image": {"sprite": "ui/window"},
             "children": [{"size": [300, 80], "Text": {"text": "Name"}}]})",
         ""},
        {R"({"name": "scenery", "anchor": "bottom", "pos": [0, 160], "size": [560, 200], "Image": {"sprite": "ui/window"}})",
         ""},
        {diaryWithTip(200), "header is cut by"},
        {diaryWithTip(500), ""},
    };
    Screen::Resize(432, 960);
    for (const Case& check : cases) {
        const Ref<Node> piece = Build(check.layout, Find("list")->Parent());
        if (check.fault.empty()) {
            EXPECT_NO_THROW(Play("wait 0\nproofread")) << check.layout;
        } else {
            ExpectFailure("wait 0\nproofread", std::string(check.fault));
        }
        // Each piece goes before the next is built, or one with a fault would fail the cases after
        // it.
        piece->Destroy();
    }
}

}  // namespace
}  // namespace drive
