#include "engine/input/TextEntry.h"

#include <gmock/gmock.h>

#include <string>

namespace engine {
namespace {

struct Typed {
    std::string text;
    std::string kept;
};

class TextEntryLetterTest : public testing::TestWithParam<Typed> {};

// A keyboard sends whole letters; whatever else arrives is neither counted nor kept.
TEST_P(TextEntryLetterTest, KeepsWholeLettersOfValidTextUpToTheLimit) {
    const auto name = TextEntry::Open("", "", 9);
    name->Type(GetParam().text);
    EXPECT_EQ(name->Text(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, TextEntryLetterTest,
    testing::Values(Typed{"Mia" + std::string(300, '\x80'), "Mia"},
                    Typed{std::string(300, '\x80') + "Rosalinda", "Rosalinda"}, Typed{"Анастасия!", "Анастасия"},
                    Typed{"a\xC0\xAF", "a"},          // An overlong slash.
                    Typed{"a\xE2\x82", "a"},          // Cut short.
                    Typed{"a\xED\xA0\x80", "a"},      // A surrogate.
                    Typed{"a\xF4\x90\x80\x80", "a"},  // Beyond the last character.
                    Typed{"a\xFF\xFE", "a"},          // Never in UTF-8.
                    Typed{"\xEF\xBF\xBD\xF0\x9F\x8E\x80", "\xEF\xBF\xBD\xF0\x9F\x8E\x80"}));  // Sent as such.

}  // namespace
}  // namespace engine
