/*
 * Keeps every kind of JSON value in one record whose type tells which field counts, while the
 * others stay at their defaults. The conversions lean on that: they may look into the text without
 * asking for the type, and AsInt and AsFloat pass through their wider neighbours and clamp
 * afterwards. Lookups by operator[] that miss return one shared null, so they can be chained.
 */
#include "engine/data/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

// The whole text must be the number: "12px" stops at "p" and gives nothing, as do an empty text, a
// leading space and a number out of range.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class To, class From>
To Saturate(From value) {
    // The largest int64 becomes 2^63 as a double, one more than fits, so equality must clamp too.
    // NaN passes both tests and would reach the cast, so a caller with an integer target sorts it
    // out first.
    if (value >= static_cast<From>(std::numeric_limits<To>::max())) {
        return std::numeric_limits<To>::max();
    }
    if (value <= static_cast<From>(std::numeric_limits<To>::lowest())) {
        return std::numeric_limits<To>::lowest();
    }
    return static_cast<To>(value);
}

// A plain cast of 0.1F would give 0.10000000149011612; going through its digits "0.1" gives the
// double 0.1.
double WidenByDigits(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return ParseWhole<double>({digits, end}).value_or(value);
}

const Json& Null() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
Json::Json(Type type) : type(type) {}
Json::Json(bool value) : type(Type::Bool), integer(value ? 1 : 0) {}
Json::Json(float value) : Json(WidenByDigits(value)) {}
// The number is therefore always finite, which lets AsInt64 use NaN as its sign for "no number".
Json::Json(double value) : type(Type::Number), number(std::isnan(value) ? 0 : Saturate<double>(value)) {}
Json::Json(std::string value) : type(Type::String), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    type = other.type;
    integer = other.integer;
    number = other.number;
    text.swap(other.text);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

Json Json::Array() {
    return Json(Type::Array);
}

Json Json::Object() {
    return Json(Type::Object);
}

bool Json::AsBool(bool fallback) const {
    if (text == "true" || text == "True") {
        return true;
    }
    if (text == "false" || text == "False") {
        return false;
    }
    return AsDouble(fallback ? 1 : 0) != 0;
}

int Json::AsInt(int fallback) const {
    return Saturate<int>(AsInt64(fallback));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) {
        return integer;
    }
    // Tried before the double, which would round "9007199254740993" to 9007199254740992. "2.9" is
    // not a whole integer text and falls through, to be truncated to 2.
    if (const auto spelled = ParseWhole<std::int64_t>(text)) {
        return *spelled;
    }
    const double value = AsDouble(std::numeric_limits<double>::quiet_NaN());
    return std::isnan(value) ? fallback : Saturate<std::int64_t>(value);
}

float Json::AsFloat(float fallback) const {
    return Saturate<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const {
    if (IsBool() || IsInteger()) {
        return static_cast<double>(integer);
    }
    if (type == Type::Number) {
        return number;
    }
    const auto spelled = ParseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned down here.
    return spelled && std::isfinite(*spelled) ? *spelled : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    if (IsString()) {
        return text;
    }
    return IsBool() || IsNumber() ? Dump() : std::string(fallback);
}

std::size_t Json::Size() const {
    return items.size() + members.size();
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &JsonMember::key);
    return found == members.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) {
    const auto found = std::ranges::find(members, key, &JsonMember::key);
    return found == members.end() ? nullptr : &found->value;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found != nullptr ? *found : Null();
}

const Json& Json::operator[](std::size_t index) const {
    return index < items.size() ? items[index] : Null();
}

Json& Json::Set(std::string_view key, Json value) {
    // The value is already a copy of its own by now, so json.Set("old", json) still stores what is
    // discarded here.
    if (!IsObject()) {
        *this = Object();
    }
    if (Json* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        members.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (!IsArray()) {
        *this = Array();
    }
    items.push_back(std::move(value));
    return *this;
}

bool Json::Remove(std::string_view key) {
    const auto found = std::ranges::find(members, key, &JsonMember::key);
    if (found == members.end()) {
        return false;
    }
    members.erase(found);
    return true;
}

bool Json::operator==(const Json& other) const {
    // 1 and 1.0 meet here as doubles. true and 1 differ, since a bool is no number.
    if (type != other.type) {
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    }
    return integer == other.integer && number == other.number && text == other.text && items == other.items &&
           members == other.members;
}

}  // namespace engine
