#pragma once

#include "engine/data/DateTime.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A value for Substitute. It only views a text, so it is not for keeping.
class Substitution {
public:
    template <std::integral T>
    Substitution(T number) : value(static_cast<std::int64_t>(number)) {}
    Substitution(bool flag) : Substitution(flag ? "True" : "False") {}
    Substitution(char) = delete;
    Substitution(float number) : value(number) {}
    Substitution(double number) : value(number) {}
    Substitution(DateTime date) : value(date) {}
    Substitution(std::string_view text) : value(text) {}
    Substitution(const std::string& text) : value(std::string_view(text)) {}
    Substitution(const char* text) : value(std::string_view(text)) {}

    std::string ToString(std::string_view format) const;

private:
    std::variant<std::int64_t, float, double, DateTime, std::string_view> value;
};

std::string SubstituteList(std::string_view pattern, std::initializer_list<Substitution> values);

// Fills the numbered places of a pattern that may come from anywhere, such as a translation:
//   {0}  {1:D2} padded  {2:X2} hexadecimal  {0:0.0} or {0:F1} fixed decimals  {1:yyyy-MM-dd} a date  {{ }} braces
// It never fails. A place that is malformed or has no value stays as it is, and an unknown format is ignored.
template <class... Values>
std::string Substitute(std::string_view pattern, const Values&... values) {
    return SubstituteList(pattern, {Substitution(values)...});
}

}  // namespace engine
