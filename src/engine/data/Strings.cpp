/*
 * Splits, joins, trims, changes case, parses numbers and wraps lines in UTF-8 text. Work on
 * characters rather than bytes goes through one decoder, TakeUtf8, and one encoder, AppendUtf8,
 * which share IsCharacter and EncodedSize and so agree on what is valid. The decoder takes at
 * least one byte at each call, so the loops that run until a text is empty come to an end. Line
 * wrapping decodes each word first, because it measures characters in columns, and encodes the
 * finished lines once.
 */
#include "engine/data/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

struct CaseRange {
    char32_t firstUpper;
    char32_t lastUpper;
    char32_t toLower;
};

// The Latin letters come in two ranges to leave out the multiplication sign U+00D7 between them,
// which a shift of 0x20 would turn into the division sign.
constexpr CaseRange CASE_RANGES[] = {
    {U'A', U'Z', 0x20}, {U'À', U'Ö', 0x20}, {U'Ø', U'Þ', 0x20}, {U'Ѐ', U'Џ', 0x50}, {U'А', U'Я', 0x20},
};

char32_t Lower(char32_t character) {
    for (const CaseRange& range : CASE_RANGES) {
        if (character >= range.firstUpper && character <= range.lastUpper) {
            return character + range.toLower;
        }
    }
    return character;
}

// Shifting both bounds gives the lower-case range: U+0450 to U+045F go back by 0x50 to U+0400 to
// U+040F.
char32_t Upper(char32_t character) {
    for (const CaseRange& range : CASE_RANGES) {
        if (character >= range.firstUpper + range.toLower && character <= range.lastUpper + range.toLower) {
            return character - range.toLower;
        }
    }
    return character;
}

// Surrogates, U+D800 to U+DFFF, are halves of UTF-16 pairs and no characters by themselves.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int EncodedSize(char32_t character) {
    return character < 0x80 ? 1 : (character < 0x800 ? 2 : (character < 0x10000 ? 3 : 4));
}

void AppendUtf8(std::string& text, char32_t code) {
    const char32_t character = IsCharacter(code) ? code : REPLACEMENT;
    const int size = EncodedSize(character);
    // The cast to char keeps the low byte, which leaves as many leading ones as the character has
    // bytes: 0xC0 for two, 0xE0 for three, 0xF0 for four. U+00E9 thus becomes 0xC3 0xA9.
    const unsigned marker = size == 1 ? 0 : 0xFF00U >> size;
    text += static_cast<char>(marker | character >> (6 * (size - 1)));
    for (int left = size - 2; left >= 0; --left) {
        text += static_cast<char>(0x80 | (character >> (6 * left) & 0x3F));
    }
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) {
        AppendUtf8(mapped, map(TakeUtf8(text)));
    }
    return mapped;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so the plus is removed here. "+-5" keeps its plus and
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12px" is caught by its end.
    // It also reads "inf" and "nan" as floating-point values, which the isfinite test turns away.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator counts as not found, and the text comes back as one part. A search
        // for it would match at 0 and remove nothing, so the loop would not end.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        if (const std::string_view part = text.substr(0, end); !part.empty() || empty == EmptyParts::Keep) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // The first part is known by its address, as an equal text may come again later in the
        // list.
        text.append(&part == parts.data() ? "" : separator).append(part);
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // This relies on Split keeping empty parts: replacing "x" by "y" in "axbx" gives the parts
    // "a", "b" and "", which join to "ayby".
    return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Upper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The case pairs known here take equally many bytes, so valid texts of different lengths
    // cannot match and need no conversion.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte tell the length: none for ASCII, two to four for a longer
    // character. A single one marks a continuation byte, which cannot start a character.
    const int size = std::countl_one(lead);
    if (size == 0) {
        return lead;
    }
    const auto following = static_cast<std::size_t>(size - 1);
    // Only the first byte has been removed by now, so after a failure the next call starts at the
    // byte behind it and a valid character there is not lost.
    if (size == 1 || size > 4 || text.size() < following) {
        return REPLACEMENT;
    }
    // Keeps the payload bits of the first byte; each later byte adds six. For 0xE2 0x82 0xAC the
    // value grows from 0x2 to 0x82 to 0x20AC.
    char32_t character = lead & (0x7FU >> size);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        character = character << 6 | (byte & 0x3F);
    }
    // The size test refuses overlong forms: 0xC0 0x80 decodes to 0, which needs one byte and not
    // two.
    if (!IsCharacter(character) || EncodedSize(character) != size) {
        return REPLACEMENT;
    }
    text.remove_prefix(following);
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeUtf8(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        AppendUtf8(text, character);
    }
    return text;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        TakeUtf8(rest);
    }
    // What is left is the tail of the text, so the difference in size is the number of bytes
    // taken.
    return text.substr(0, text.size() - rest.size());
}

namespace {

// The ranges of characters that a terminal or a window's font draws twice as wide as a letter.
bool IsWide(char32_t character) {
    constexpr std::pair<char32_t, char32_t> WIDE[]{
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
    };
    return std::ranges::any_of(
        WIDE, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

std::size_t Columns(std::u32string_view characters) {
    std::size_t columns = 0;
    for (const char32_t character : characters) columns += IsWide(character) ? 2 : 1;
    return columns;
}

// How many of the word's first characters fill at most `columns`, and at least one.
std::size_t Fitting(std::u32string_view word, std::size_t columns) {
    std::size_t count = 0;
    for (std::size_t used = 0; count < word.size(); ++count) {
        used += IsWide(word[count]) ? 2 : 1;
        if (used > columns) break;
    }
    // With no room even for one character, taking one anyway keeps the loop in InLines moving.
    return std::max<std::size_t>(count, 1);
}

}  // namespace

std::string InLines(std::string_view text, std::size_t columns) {
    std::u32string lines;
    std::size_t used = 0;  // By the line so far.
    const auto breakLine = [&] {
        lines += U'\n';
        used = 0;
    };
    bool first = true;
    for (const std::string& paragraph : Split(text, '\n')) {
        // The break comes before each paragraph but the first, so blank lines survive and no break
        // is added after the last paragraph.
        if (!std::exchange(first, false)) breakLine();
        for (const std::string& word : Split(paragraph, ' ', EmptyParts::Drop)) {
            const std::u32string characters = DecodeUtf8(word);
            std::u32string_view rest = characters;
            if (used > 0) {
                // The 1 is for the space. With 10 columns and 6 used, a word of 3 still fits,
                // while one of 4 starts a new line.
                if (used + 1 + Columns(rest) > columns) {
                    breakLine();
                } else {
                    lines += U' ';
                    ++used;
                }
            }
            while (used + Columns(rest) > columns) {
                // The line is empty whenever this loop is entered, since a word that did not fit
                // behind others has just caused a break; the subtraction therefore cannot wrap
                // below zero.
                std::size_t piece = Fitting(rest, columns - used);
                // A path is broken after a folder's name, unless that would leave a short line.
                const std::size_t slash = rest.substr(0, piece).find_last_of(U'/');
                // For a piece of 20 characters, a slash at index 11 gives 2 * 12 >= 20 and the
                // break falls after 12; one at index 5 gives 12 < 20, and all 20 are taken.
                if (slash != std::u32string_view::npos && 2 * (slash + 1) >= piece) piece = slash + 1;
                lines += rest.substr(0, piece);
                rest.remove_prefix(piece);
                breakLine();
            }
            lines += rest;
            used += Columns(rest);
        }
    }
    return EncodeUtf8(lines);
}

}  // namespace engine
