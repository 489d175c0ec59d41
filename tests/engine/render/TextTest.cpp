/*
 * Lays out labels and checks them in two ways: by their own figures, such as line count and
 * preferred width, and by the rectangle that a colour covers on the drawn screen. Most
 * expectations are relative, comparing one label with another or an outline with its letter, so
 * they do not depend on exact glyph shapes. Labels use a font size of 40, at which a Japanese
 * character is 40 wide, and this decides how many fit in the widths given.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawingTest.h"

namespace engine {
namespace {

class TextTest : public DrawingTest {
protected:
    // Only one label exists at a time: the earlier ones are destroyed first, so read what you need
    // from a label before making the next. Extra settings must begin with a comma, because they
    // are pasted in after the font size.
    Ref<Text> Label(const std::string& text, Vec2 size, const std::string& settings = "") {
        canvas->DestroyChildren();
        Ref<Text> label = Ui(R"({"Text": {"fontSize": 40)" + settings + "}}")->Require<Text>();
        label->GetNode().SetSize(size);
        label->SetText(text);
        return label;
    }

    // Around the pixels of that colour, from the middle of the screen.
    static PixelRect InkOf(Pixel color) {
        // Only pixels close to the full colour count, so blended edges are left out. If none
        // match, the rectangle stays empty, with a width of 0. Ink outside this area is not seen.
        const Picture shown = Shown({-150, -80, 300, 160});
        const testing::Matcher<Pixel> isInk = Looks(color);
        PixelRect ink;
        for (int y = 0; y < shown.Height(); ++y) {
            for (int x = 0; x < shown.Width(); ++x) {
                if (shown.At(x, y) != BLACK && isInk.Matches(shown.At(x, y))) ink = ink.Union({x - 150, y - 80, 1, 1});
            }
        }
        return ink;
    }
};

TEST_F(TextTest, BreaksLinesWhereTheLanguageAllows) {
    // Three Japanese characters fit on a line.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},         {"a b", 1},          {"doll doll doll", 3}, {"a\n\nb", 3},       {"doll      ", 1},
        {"dress-up", 2}, {"あいうえおか", 2}, {"あいう。えお", 3},   {"あい「うえお", 3}, {"あいう。", 2},
    };
    // A full stop may not begin a line, so the character before it moves down with it, and an
    // opening bracket may not end one. Trailing spaces take no room, and a hyphen allows a break
    // after it. The font size is checked too, as shrinking could hide a wrong break.
    for (const auto& [text, lines] : cases) {
        const Ref<Text> label = Label(text, {125, 1000});
        EXPECT_EQ(label->LineCount(), lines) << text;
        EXPECT_EQ(label->ShownFontSize(), 40) << text;
    }
}

TEST_F(TextTest, SpacedJapaneseKeepsItsPhrasesWholeUnlessALineWouldStayNearlyEmpty) {
    // Five characters fit on a line.
    EXPECT_EQ(Label("あいう えおかき くけ", {215, 1000})->LineCount(), 3);
    // Keeping the long phrase whole would leave one character on the first line and need three
    // lines. It has to be split anyway, so it starts right after the space.
    EXPECT_EQ(Label("あ いうえおかきく", {215, 1000})->LineCount(), 2);
}

TEST_F(TextTest, EvensOutItsLinesButSplitsNoPhraseToDoSo) {
    const auto lastLine = [this](const std::string& text, float width) {
        // Lines are centred, so the end of the last one lies half its width from the middle.
        return 2 * Label(text, {width, 1000})->EndPosition().x;
    };
    const float threeWords = Label("doll doll doll", {})->PreferredWidth();
    // Filling the first line would give three words and then one; evened out, both lines have two.
    EXPECT_NEAR(lastLine("doll doll doll doll", threeWords), Label("doll doll", {})->PreferredWidth(), 1);
    EXPECT_NEAR(lastLine("あいうえお か", 215), Label("か", {})->PreferredWidth(), 1);
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWordOrOverflows) {
    const Ref<Text> label = Label("Congratulations", {150, 200});
    EXPECT_EQ(label->LineCount(), 1);
    // The preferred width is measured at the full size of 40, so the ratio of widths gives the
    // size that fits.
    EXPECT_NEAR(label->ShownFontSize(), 40 * 150 / label->PreferredWidth(), 0.5);
    EXPECT_FALSE(label->Overflows());

    label->SetShrinkToFit(false);
    EXPECT_EQ(label->LineCount(), 2);
    label->GetNode().SetSize({150, 50});
    EXPECT_TRUE(label->Overflows());

    // The preferred height depends on the width, so the width is set first. A label of exactly its
    // preferred size must neither wrap nor overflow through rounding.
    label->GetNode().SetSize({label->PreferredWidth(), 0});
    label->GetNode().SetSize(label->PreferredSize());
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_FALSE(label->Overflows());
}

TEST_F(TextTest, BorrowsCharactersFromOtherFontsAndNamesThoseThatNoneHas) {
    EXPECT_EQ(Label("Café Кукла 人形\n", {})->MissingCharacters(), "");
    EXPECT_EQ(Label("a😀b", {})->MissingCharacters(), "😀");
    // Five letters at full width would take 200, so staying under 160 shows that they are set with
    // their own narrower widths.
    EXPECT_LT(Label("Кукла", {})->PreferredWidth(), 4 * 40);
    // Broken UTF-8 and a tag that never ends must still be laid out, and drawn by the Draw below.
    EXPECT_EQ(Label("\xE3\x81 \xFF<color=", {})->LineCount(), 1);
    Draw();
}

TEST_F(TextTest, IsAlignedAndColouredByItsTags) {
    Label("H<color=#FF0000>H</color>", {200, 100}, R"(, "align": "Right", "verticalAlign": "Top")");
    Draw();
    const PixelRect red = InkOf(RED);
    // The box is 200 by 100 around the middle, so its right edge is at 100 and its top at 50. The
    // top has more tolerance because a line leaves some space above its capitals.
    EXPECT_NEAR(red.x + red.width, 100, 6);
    EXPECT_NEAR(red.y + red.height, 50, 12);
    EXPECT_NEAR(red.height, 27, 3);
    EXPECT_LT(InkOf(WHITE).x, red.x);

    // With rich text off the tags are printed as letters, which makes the label many times wider
    // than a single H.
    const float plain = Label("<color=red>H</color>", {}, R"(, "richText": false)")->PreferredWidth();
    EXPECT_GT(plain, 5 * Label("<color=red>H</color>", {})->PreferredWidth());
}

TEST_F(TextTest, TheOutlineSurroundsItAndTheShadowFallsBehindBoth) {
    Label("H", {200, 100},
          R"(, "outlineWidth": 5, "outlineColor": "#FF0000", "shadowOffset": [0, -8], "shadowColor": "#0000FF")");
    Draw();
    const PixelRect letter = InkOf(WHITE);
    const PixelRect outline = InkOf(RED);
    EXPECT_NEAR(letter.y + letter.height / 2.0, 0, 2);
    // The outline adds 5 on both sides. The shadow is cast by letter and outline together, so its
    // lowest pixel is 8 below that of the outline.
    EXPECT_NEAR(outline.width, letter.width + 10, 2);
    EXPECT_NEAR(InkOf(BLUE).y, outline.y - 8, 1);
}

TEST_F(TextTest, StaysSharpWhenEnlarged) {
    const Ref<Text> label = Label("l", {200, 100});
    // The first draw prepares the letter at its small size, which must not simply be stretched
    // afterwards. A stretched edge would be a wide ramp of greys, while at most 4 grey pixels are
    // allowed for both edges.
    Draw();
    label->GetNode().SetLocalScale(5);
    Draw();
    const Picture row = Shown({-50, 0, 100, 1});
    EXPECT_GT(std::ranges::count_if(row.Pixels(), [](Pixel pixel) { return pixel.r >= 240; }), 10);
    EXPECT_LE(std::ranges::count_if(row.Pixels(), [](Pixel pixel) { return pixel.r > 15 && pixel.r < 240; }), 4);
}

TEST_F(TextTest, ReadiedWhileHiddenItShowsWithItsOutline) {
    const Ref<Text> label = Label("Wq", {200, 100}, R"(, "outlineWidth": 5, "outlineColor": "#FF0000")");
    label->GetNode().SetActive(false);
    // This gets the glyphs ready while the label is hidden. Nothing may show yet, but the first
    // draw after it is activated must have letters and outline complete.
    label->Expect();
    Draw();
    EXPECT_EQ(InkOf(WHITE).width, 0);
    label->GetNode().SetActive(true);
    Draw();
    const PixelRect letters = InkOf(WHITE);
    EXPECT_GT(letters.width, 40);
    EXPECT_NEAR(InkOf(RED).width, letters.width + 10, 2);
}

}  // namespace
}  // namespace engine
