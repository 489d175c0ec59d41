#include "engine/data/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

struct CaseRange {
    char32_t firstUpper;
    char32_t lastUpper;
    char32_t toLower;
};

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

char32_t Upper(char32_t character) {
    for (const CaseRange& range : CASE_RANGES) {
        if (character >= range.firstUpper + range.toLower && character <= range.lastUpper + range.toLower) {
            return character - range.toLower;
        }
    }
    return character;
}

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int EncodedSize(char32_t character) {
    return character < 0x80 ? 1 : (character < 0x800 ? 2 : (character < 0x10000 ? 3 : 4));
}

void AppendUtf8(std::string& text, char32_t code) {
    const char32_t character = IsCharacter(code) ? code : REPLACEMENT;
    const int size = EncodedSize(character);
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
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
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
        text.append(&part == parts.data() ? "" : separator).append(part);
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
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
    const int size = std::countl_one(lead);
    if (size == 0) {
        return lead;
    }
    const auto following = static_cast<std::size_t>(size - 1);
    if (size == 1 || size > 4 || text.size() < following) {
        return REPLACEMENT;
    }
    char32_t character = lead & (0x7FU >> size);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        character = character << 6 | (byte & 0x3F);
    }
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
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine
