/*
 * Turns a text into characters measured in ems, then breaks them into lines and picks a font size
 * for a box. The constructor measures once, and Fit reuses that for each new box. Trial sizes go
 * through TrySize, which overwrites the size, the lines and the overflow flag, so the last trial
 * is what stays until EvenOut narrows its lines. Break and TakeLine change nothing stored, so
 * Measure and EvenOut can try other widths.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/data/Strings.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
constexpr float ROUNDING = 0.01F;
constexpr float FONT_SIZE_PRECISION = 0.25F;
constexpr float SHORTEST_LINE = 0.25F;  // As a share of the width.
constexpr char32_t NO_BREAK_SPACE = 0xA0;
constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;

constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]}»…‥、。，．・：；？！）］｝」』】〉》〕ー〜～々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ♪";
constexpr std::u32string_view NEVER_LAST = U"([{«（［｛「『【〈《〔";

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == U'　' || code == ZERO_WIDTH_SPACE;
}

bool EndsPhrase(char32_t code) {
    return IsSpace(code) || std::u32string_view(U"、。！？").find(code) != std::u32string_view::npos;
}

// Controls, joiners, variation selectors and the byte-order mark.
bool IsInvisible(char32_t code) {
    return (code < ' ' && code != '\t') || (code >= ZERO_WIDTH_SPACE && code <= 0x200F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// Kana, ideographs and their punctuation, which are written without spaces.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

// A run of spaces stays with the word before it, as the break comes only after the last space. A
// hyphen allows a break in "well-known" but not in "3-4", where a digit follows.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) {
        return false;
    }
    const bool isGap = IsSpace(before) || IsIdeographic(before) || IsIdeographic(after) ||
                       (before == '-' && (after < '0' || after > '9'));
    return isGap && NEVER_FIRST.find(after) == std::u32string_view::npos &&
           NEVER_LAST.find(before) == std::u32string_view::npos;
}

// Takes a tag that it knows off the front of the text. Anything else stays, to be shown as it is written.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view COLOR = "color=";
    constexpr std::size_t LONGEST_TAG = 24;
    const std::size_t close = text.starts_with('<') ? text.substr(0, LONGEST_TAG).find('>') : std::string_view::npos;
    if (close == std::string_view::npos) {
        return false;
    }
    const std::string_view tag = text.substr(1, close - 1);
    if (tag.starts_with(COLOR)) {
        std::string value(tag.substr(COLOR.size()));
        std::erase(value, '"');
        const std::optional<Color> color = Color::ParseHtml(value);
        if (!color) {
            return false;
        }
        // Colors nest, so an end tag brings back the outer one. With none open, "/color" fails the
        // last test and is shown as text.
        colors.push_back(*color);
    } else if (tag == "/color" && !colors.empty()) {
        colors.pop_back();
    } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
        return false;
    }
    text.remove_prefix(close + 1);
    return true;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Font& font, bool richText, const Rules& rules)
    : fonts(font), rules(rules) {
    std::vector<Color> colors;
    while (!text.empty()) {
        if (!richText || !TakeTag(text, colors)) {
            Append(TakeUtf8(text), colors.empty() ? std::nullopt : std::optional(colors.back()));
        }
    }
}

void TextLayout::Append(char32_t code, std::optional<Color> color) {
    Character character{.code = code, .color = color};
    if (!IsInvisible(code)) {
        const bool blank = IsSpace(code) || code == NO_BREAK_SPACE;
        const FontChain::Match match = fonts.Find(blank && !IsIdeographic(code) ? ' ' : code);
        character.face = blank ? nullptr : match.face;
        character.metrics = match.metrics;
    }
    character.startsWord = !characters.empty() && CanBreakBetween(characters.back().code, code);
    characters.push_back(character);
}

TextLayout::Line TextLayout::TakeLine(std::size_t& next, float room, Words words) const {
    Line line{next, next};
    std::optional<Line> upToLastWord;
    std::size_t lastWord = 0;
    // Japanese may break anywhere, but reads better in whole phrases, unless that leaves a line nearly empty.
    bool hasPhrase = false;
    float pen = 0;
    for (; next < characters.size() && characters[next].code != '\n'; ++next) {
        const Character& character = characters[next];
        const bool hasInk = line.end > line.begin;
        if (character.startsWord && hasInk) {
            const bool startsPhrase = EndsPhrase(characters[next - 1].code);
            // Until a phrase has filled a quarter of the room, any word's start is a place to go
            // back to; after that only a phrase's start is. In a room of 10, the phrase must reach
            // 2.5.
            if (startsPhrase || !hasPhrase) {
                upToLastWord = line;
                lastWord = next;
            }
            hasPhrase = hasPhrase || (startsPhrase && line.width >= room * SHORTEST_LINE);
        }
        pen += character.metrics.advance;
        // Spaces move the pen but not the line's end, so they may hang over the edge without
        // causing a break themselves.
        if (IsSpace(character.code)) {
            continue;
        }
        if (pen > room && upToLastWord) {
            next = lastWord;
            return *upToLastWord;
        }
        // Cuts a word that has no earlier break. Asking for ink first gives the line at least one
        // character, however small the room, so Break moves on.
        if (pen > room && hasInk && words == Words::Split) {
            return line;
        }
        line.end = next + 1;
        line.width = pen;
    }
    ++next;
    return line;
}

std::vector<TextLayout::Line> TextLayout::Break(float width, float size, Words words) const {
    // The room is in ems and leaves an outline on both sides: a width of 100 at size 20 with an
    // outline of 0.1 gives about 4.8.
    const float room = rules.wrap && width > 0 ? (width + ROUNDING) / size - 2 * rules.outline : UNLIMITED;
    std::vector<Line> broken;
    // TakeLine steps over each '\n' and past the end of the text. With `<=`, an empty text gets
    // one empty line, and a text that ends in '\n' an empty last one.
    for (std::size_t next = 0; next <= characters.size();) {
        broken.push_back(TakeLine(next, room, words));
    }
    return broken;
}

// Needs at least one line, since the count is unsigned. Three lines at a spacing of 1 take 1.1 + 2
// * 1.2 = 3.5 ems.
float TextLayout::HeightOf(std::size_t lineCount) const {
    return LINE_HEIGHT + static_cast<float>(lineCount - 1) * LINE_STEP * rules.lineSpacing;
}

Vec2 TextLayout::SizeOf(const std::vector<Line>& broken) const {
    if (characters.empty()) {
        return {0, 0};
    }
    return {std::ranges::max(broken, {}, &Line::width).width + 2 * rules.outline, HeightOf(broken.size())};
}

Vec2 TextLayout::Measure(float width) const {
    return SizeOf(Break(width, rules.fontSize, Words::Split)) * rules.fontSize;
}

bool TextLayout::TrySize(Vec2 room, float size, Words words) {
    fontSize = size;
    lines = Break(room.x, size, words);
    // Break lets a line exceed the box by ROUNDING, so twice that is taken off here, lest such a
    // line count as overflow.
    const Vec2 needed = SizeOf(lines) * size - 2 * ROUNDING;
    overflows = (room.x > 0 && needed.x > room.x) || (room.y > 0 && needed.y > room.y);
    return !overflows;
}

bool TextLayout::Shrink(Vec2 room, Words words) {
    if (TrySize(room, rules.fontSize, words)) {
        return true;
    }
    float fitting = rules.minFontSize;
    if (!TrySize(room, fitting, words)) {
        return false;
    }
    // Halves the range between a size that fits and one that does not: from 10 and 40 it tries 25
    // first and stops after seven halvings.
    for (float tooLarge = rules.fontSize; tooLarge - fitting > FONT_SIZE_PRECISION;) {
        const float middle = (fitting + tooLarge) / 2;
        (TrySize(room, middle, words) ? fitting : tooLarge) = middle;
    }
    // The last trial may have failed, so the lines are broken again at the size that fits.
    return TrySize(room, fitting, words);
}

std::ptrdiff_t TextLayout::BreaksWithinPhrases(const std::vector<Line>& broken) const {
    return std::ranges::count_if(broken, [this](const Line& line) {
        const char32_t before = line.begin > 0 ? characters[line.begin - 1].code : '\n';
        return before != '\n' && !EndsPhrase(before);
    });
}

// Narrows the text for as long as that takes no further line, so that no word is left alone on the last one.
void TextLayout::EvenOut() {
    while (lines.size() > 1) {
        const float widest = SizeOf(lines).x;
        // Break adds ROUNDING back, so the room ends up just under the widest line, which then has
        // to give up a word.
        std::vector<Line> narrower = Break(widest * fontSize - 2 * ROUNDING, fontSize, Words::Whole);
        // Each round must be strictly narrower, which ends the loop, and must not cut more phrases
        // in two.
        if (narrower.size() != lines.size() || SizeOf(narrower).x >= widest ||
            BreaksWithinPhrases(narrower) > BreaksWithinPhrases(lines)) {
            return;
        }
        lines = std::move(narrower);
    }
}

void TextLayout::Fit(Vec2 newBox, float largest) {
    if (box != newBox || ceiling != largest) {
        box = newBox;
        ceiling = largest;
        Words words = Words::Whole;
        // Whole words at a smaller size come before split words at a larger one. If splitting
        // fails too, the smallest size stays and `overflows` is set.
        if (!Shrink(newBox, words)) {
            words = Words::Split;
            Shrink(newBox, words);
        }
        fontSizeAlone = fontSize;
        if (largest < fontSize) {
            TrySize(newBox, largest, words);
        }
        EvenOut();
    }
}

}  // namespace engine
