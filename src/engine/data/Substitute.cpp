/*
 * Fills numbered places in a text pattern with values, each written according to an optional
 * format after a colon. The loop in SubstituteList walks the pattern from the front and hands what
 * stands between two braces to Fill, which picks the value; the value's ToString then selects a
 * Formatted overload by the type it holds. Whatever cannot be filled falls back to being copied,
 * character by character.
 */
#include "engine/data/Substitute.h"

#include "engine/data/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int MOST_DIGITS = 30;

int DigitsAfterLetter(std::string_view format, int fallback) {
    // The cap keeps a pattern from asking for huge padding: D500 is treated as D30.
    return std::clamp(ParseInt(format.substr(1)).value_or(fallback), 0, MOST_DIGITS);
}

std::string Formatted(std::string_view text, std::string_view /*format*/) {
    return std::string(text);
}

std::string Formatted(DateTime date, std::string_view format) {
    return format.empty() ? date.ToString() : date.ToString(format);
}

template <class Number>
std::string Formatted(Number number, std::string_view format) {
    const int sign = number < 0 ? 1 : 0;
    if constexpr (std::integral<Number>) {
        if (format.starts_with('D') || format.starts_with('d')) {
            // The width counts the minus sign, so it is added on top: -5 with D2 gets width 3 and
            // becomes -05.
            return fmt::format("{:0{}}", number, std::max(DigitsAfterLetter(format, 1), 1) + sign);
        }
        if (format.starts_with('X') || format.starts_with('x')) {
            const std::string digits = fmt::format("{:0{}x}", number, std::max(DigitsAfterLetter(format, 1), 1));
            return format.starts_with('X') ? ToUpper(digits) : digits;
        }
    }
    if (format.starts_with('F') || format.starts_with('f')) {
        return fmt::format("{:.{}f}", static_cast<double>(number), DigitsAfterLetter(format, 2));
    }
    if (format.starts_with('0') && format.find_first_not_of("0.") == std::string_view::npos &&
        std::ssize(format) <= MOST_DIGITS) {
        const std::size_t point = format.find('.');
        const std::size_t decimals = point == std::string_view::npos ? 0 : format.size() - point - 1;
        // 00.0 has length 4 and one decimal, so 3.14 becomes 03.1; for -3.14 the width is 5,
        // giving -03.1.
        return fmt::format("{:0{}.{}f}", static_cast<double>(number), std::ssize(format) + sign, decimals);
    }
    return fmt::format("{}", number);
}

// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<Substitution> values) {
    const std::size_t colon = place.find(':');
    const int index = ParseInt(place.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(values)) {
        return std::nullopt;
    }
    return std::data(values)[index].ToString(colon == std::string_view::npos ? "" : place.substr(colon + 1));
}

}  // namespace

std::string Substitution::ToString(std::string_view format) const {
    return std::visit([format](auto held) { return Formatted(held, format); }, value);
}

std::string SubstituteList(std::string_view pattern, std::initializer_list<Substitution> values) {
    std::string text;
    while (!pattern.empty()) {
        // A second opening brace before the closing one rules out a place, which is how {{0}}
        // comes out as {0}.
        const std::size_t end = pattern[0] == '{' ? pattern.find_first_of("{}", 1) : std::string_view::npos;
        const bool isPlace = end != std::string_view::npos && pattern[end] == '}';
        if (const auto filled = isPlace ? Fill(pattern.substr(1, end - 1), values) : std::nullopt) {
            text += *filled;
            pattern.remove_prefix(end + 1);
        } else {
            text += pattern[0];
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace engine
