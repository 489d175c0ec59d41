#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 in std::string. Nothing here depends on the system's locale, and every function takes any bytes.
namespace engine {

enum class EmptyParts { Keep, Drop };

// With EmptyParts::Keep there is always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// Replaced text is not searched again. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// The result is a view into `text`.
std::string_view Trim(std::string_view text, std::string_view characters = WHITE_SPACE);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// These know the cases of western Latin and of Cyrillic letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be one finite number in range; a sign and white space around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Each byte that is no part of a valid character decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
// Removes the first character from a text that is not empty, and returns it.
char32_t TakeUtf8(std::string_view& text);
// The first `count` characters, as a view into `text`.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

// Breaks a text at its spaces into lines of at most `columns` columns, for a window that is as wide as its longest
// line. A wide character (Chinese, Japanese, Korean) takes two columns. A word that is longer is broken after a '/'
// where it has one, as a path would be, or else between two characters.
std::string InLines(std::string_view text, std::size_t columns);

}  // namespace engine
