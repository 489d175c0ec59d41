#include "engine/input/TextEntry.h"

#include <gmock/gmock.h>

#include <string>

#include "support/EngineTest.h"

namespace engine {
namespace {

struct Typed {
    std::string text;
    std::string kept;
    bool visible = true;
};

// The engine is running, so that the game's fonts say what they show.
class TextEntryLetterTest : public EngineTest, public testing::WithParamInterface<Typed> {};

// A keyboard sends whole letters; whatever else arrives, or would show as a box, is neither counted nor kept.
TEST_P(TextEntryLetterTest, KeepsWholeLettersOfValidTextUpToTheLimit) {
    const auto name = TextEntry::Open("", "", 9);
    name->Type(GetParam().text);
    EXPECT_EQ(name->Text(), GetParam().kept);
    EXPECT_EQ(name->ShowsAnything(), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Bytes, TextEntryLetterTest,
                         testing::Values(Typed{"Mia" + std::string(300, '\x80'), "Mia"},
                                         Typed{std::string(300, '\x80') + "Rosalinda", "Rosalinda"},
                                         Typed{"Анастасия!", "Анастасия"},
                                         Typed{"a\xC0\xAF", "a"},          // An overlong slash.
                                         Typed{"a\xE2\x82", "a"},          // Cut short.
                                         Typed{"a\xED\xA0\x80", "a"},      // A surrogate.
                                         Typed{"a\xF4\x90\x80\x80", "a"},  // Beyond the last character.
                                         Typed{"a\xFF\xFE", "a"},          // Never in UTF-8.
                                         Typed{"", "", false}));

INSTANTIATE_TEST_SUITE_P(
    Fonts, TextEntryLetterTest,
    testing::Values(Typed{"Zoë\U0001F380\uFFFD", "Zoë"},  // A bow, and the sign for what is not text.
                    Typed{"さくら", "さくら"},            // Japanese, from the second font.
                    Typed{"\U0001F469\U0001F3FD\u200D\U0001F467", "", false},  // A family with a skin tone.
                    Typed{"\u200B\u200B\u200B", "", false},                    // Zero-width spaces.
                    Typed{"\u3000\u00A0 ", "\u3000\u00A0 ", false},            // Spaces leave no mark.
                    Typed{"#\uFE0F\u20E3", "#"},                               // A key cap.
                    Typed{"\u2605\uFE0F\u200D\U0001F525", "\u2605"},           // A star that the fonts have.
                    Typed{"Rosalind\U0001F469\u200D\U0001F467", "Rosalind"},   // No half a family at the cut.
                    // An accent typed apart would stand beside its letter, and the limit could cut it off.
                    Typed{"Zoe\u0308", "Zoe"}, Typed{"Rosalinde\u0301s", "Rosalinde"}, Typed{"\u0301", "", false}));

class TextEntryShownTest : public EngineTest {};

// A name keeps the spaces between its words and loses those at its ends, also the wide ones of a Japanese keyboard.
TEST_F(TextEntryShownTest, LosesTheSpacesAtItsEndsOfWhateverWidthAndKeepsThoseWithin) {
    for (const auto& [text, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {"\u3000Mia\u00A0", "Mia"},
             {" Mary Ann ", "Mary Ann"},
             {"\u3000さくら\u3000", "さくら"},
             {"\u3000\u00A0 ", ""},
         }) {
        const auto name = TextEntry::Open("", "", 12);
        name->Type(text);
        EXPECT_EQ(name->Shown(), shown) << text;
    }
}

}  // namespace
}  // namespace engine
