/*
 * Pins the results of small value helpers: filling patterns, splitting and parsing text, UTF-8,
 * line breaking, colours, seeded random numbers and MD5. The tests call the helpers directly with
 * literal input and do not depend on each other. Random keeps state between calls, so its test
 * seeds it before each series.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/data/Color.h"
#include "engine/data/Md5.h"
#include "engine/data/Random.h"
#include "engine/data/Strings.h"
#include "engine/data/Substitute.h"
#include "support/Present.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Substitute, FillsPlacesAndLeavesAnythingElse) {
    // The text filled in for {1} is itself {0} and must not be filled again. Doubled braces stand
    // for single ones, so {{{0}}} gives {7}.
    const std::pair<const char*, const char*> cases[] = {
        {"{0:D2}:{0:X2} {2:0.0} {2}", "07:07 1.3 1.26"},
        {"{3:yyyy-MM-dd HHmmss}.jpg", "2027-03-01 150405.jpg"},
        {"{1} is {{0}} {{{0}}}", "{0} is {0} {7}"},
        {"{4} {-1} {name} {} {0 {0} }{", "{4} {-1} {name} {} {0 7 }{"},
        {"{0:Q} {1:D2}", "7 {0}"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(Substitute(pattern, 7, "{0}", 1.26F, DateTime(2027, 3, 1, 15, 4, 5)), expected);
    }
    EXPECT_LT(Substitute("{0:D999999999}", 1).size(), 100U);
}

TEST(Strings, SplitAndParseWholeValuesOnly) {
    EXPECT_THAT(Split("a##b#", '#'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("/a//b", '/', EmptyParts::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    // 2147483648 is one more than the largest int.
    for (const char* text : {"", "12x", "1.5", "+-1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Strings, CountCharactersNotBytes) {
    EXPECT_EQ(Utf8Prefix("Яみ😀z", 3), "Яみ😀");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Яみ😀z")), "Яみ😀z");
    // Each bad byte gives its own replacement sign, also the two of the cut sequence E3 81.
    EXPECT_EQ(DecodeUtf8("\xC0\xAFz\xE3\x81"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(ToLower("ЁЖ Éva"), "ёж éva");
    EXPECT_EQ(ToUpper("ёж éva"), "ЁЖ ÉVA");
}

// A message window is as wide as its longest line, so its lines are measured as they are drawn, never in bytes.
TEST(Strings, BreakIntoLinesOfColumnsBetweenWholeCharacters) {
    // Japanese letters take two columns: ten fill 20, and an eleventh would need 22 where 21 are
    // allowed.
    const struct {
        const char* text;
        std::size_t columns;
        const char* lines;
    } cases[]{
        {"The game cannot read this file", 20, "The game cannot read\nthis file"},
        {"Игра не может прочесть файл", 20, "Игра не может\nпрочесть файл"},
        {"ゲームはこのファイルを読めません", 21, "ゲームはこのファイル\nを読めません"},
        {"/home/ann/documents/pimbo/save.json: gone", 20, "/home/ann/documents/\npimbo/save.json:\ngone"},
        {"Too  many\nfiles", 20, "Too many\nfiles"},
    };
    for (const auto& [text, columns, lines] : cases) EXPECT_EQ(InLines(text, columns), lines) << text;
}

TEST(Color, SurvivesHtmlAndHsv) {
    for (const std::string hex : {"FF8800", "12C0A5", "7F10FE", "E01040", "808080", "000000"}) {
        EXPECT_EQ(Color::FromHsv(Present(Color::ParseHtml("#" + hex), hex).ToHsv()).ToHexRgb(), hex);
    }
    EXPECT_EQ(Color::FromHsv({1.0F / 3, 1, 1}).ToHexRgb(), "00FF00");
    for (const char* text : {"", "#", "#12345", "#GG0000", "FF8800"}) {
        EXPECT_FALSE(Color::ParseHtml(text)) << text;
    }
}

TEST(Random, RepeatsWithItsSeedAndLeavesOutTheTop) {
    const auto draw = [] {
        Random::Seed(5);
        std::vector<int> drawn(200);
        std::ranges::generate(drawn, [] { return Random::Range(-1, 2); });
        return drawn;
    };
    const std::vector<int> first = draw();
    EXPECT_EQ(first, draw());
    // The upper bound 2 is left out, and 200 draws are plenty to meet the other three values.
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(Md5, KeepsLeadingZeros) {
    // The first byte is 0C, which would lose its zero if bytes were printed without padding.
    EXPECT_EQ(Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace engine
