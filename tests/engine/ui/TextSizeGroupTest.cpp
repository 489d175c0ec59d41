/*
 * Checks that the labels of a text size group all show at the size of the one that must shrink
 * most, and return to full size when none has to. The fixture lays out a row where one long word
 * forces the shrinking, while a badge and a hidden button must stay out of it. The shown size
 * tells the group's result, the fitting size what a label would need alone.
 */
#include "engine/ui/TextSizeGroup.h"

#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Has to equal the fontSize written in the JSON below.
constexpr float FULL_SIZE = 40;

// Three buttons of a row, each with a label; the last also has a badge, which is no label. A fourth button is hidden.
class TextSizeGroupTest : public EngineTest {
protected:
    // Doubled braces are literal ones to fmt. extra follows the label in the list, so it must
    // bring its own leading comma.
    static std::string Button(std::string_view name, std::string_view text, std::string_view extra = "") {
        return fmt::format(R"({{"name": "{}", "size": [150, 60], "children": [
            {{"name": "label", "anchor": "stretch", "Text": {{"fontSize": 40, "wrap": false, "text": "{}"}}}}{}]}})",
                           name, text, extra);
    }

    Ref<Text> Label(std::string_view button) const { return row->Require<Text>(std::string(button) + "/label"); }

    Ref<Node> canvas = Build(R"({"Canvas": {}})");
    // Must stay declared after canvas, which it uses: members are initialised in the order of
    // declaration.
    Ref<Node> row = Build(
        R"({"size": [700, 60], "TextSizeGroup": {"texts": ["label"]}, "ListLayout": {"direction": "Row"},
        "children": [)" +
            Button("gift", "Gift") + "," + Button("contest", "Competitions") + "," +
            Button("pets", "Pets", R"(, {"name": "badge", "size": [60, 60], "Text": {"fontSize": 40, "text": "3"}})") +
            "," + R"({"name": "hidden", "active": false, "children": [)" + Button("more", "Extraordinarily long") +
            "]}]}",
        canvas);
};

TEST_F(TextSizeGroupTest, TheLabelsOfARowShrinkTogetherAndGrowBackTogether) {
    RunFrames();
    const float shrunk = Label("contest")->ShownFontSize();
    ASSERT_LT(shrunk, FULL_SIZE * 0.9F) << "The long word must have to shrink alone";
    EXPECT_FALSE(Label("contest")->Overflows());
    for (const char* button : {"gift", "pets"}) {
        EXPECT_FLOAT_EQ(Label(button)->ShownFontSize(), shrunk) << button;
        EXPECT_FLOAT_EQ(Label(button)->FittingFontSize(), FULL_SIZE) << button;
    }
    EXPECT_FLOAT_EQ(row->Require<Text>("badge")->ShownFontSize(), FULL_SIZE) << "Only the named texts share the size";

    Label("contest")->SetText("Fun");
    RunFrames();
    // This would also fail if the long text of the hidden button counted.
    for (const char* button : {"gift", "contest", "pets"}) {
        EXPECT_FLOAT_EQ(Label(button)->ShownFontSize(), FULL_SIZE) << button;
    }
}

}  // namespace
}  // namespace engine
