#pragma once

#include "engine/data/DataError.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonMember;

// What a document may hold: its length in bytes, and the entries of any one list or object. A document from outside
// is bounded by what it can reasonably hold, so that a swollen one is refused before it is built in memory.
struct JsonLimits {
    std::size_t bytes = SIZE_MAX;
    std::size_t entries = SIZE_MAX;
};

// A JSON value, copied deeply. Objects keep their members in order.
//
// Reading never fails: a missing member or item is null, and a value of the wrong kind gives the fallback, so
// `json["size"][0].AsFloat(100)` is safe on any document. Pointers and references into an array or object last until
// that array or object changes.
class Json {
public:
    enum class Type { Null, Bool, Integer, Number, String, Array, Object };
    enum class Style { Compact, Pretty };

    static constexpr int MAX_DEPTH = 128;

    Json();
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(Type::Integer) {
        integer = static_cast<std::int64_t>(value);
    }
    Json(float value);  // Keeps the float's shortest spelling: 0.1F is written as 0.1.
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const void*) = delete;  // Any other pointer would turn into a bool.

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;  // By value, so a value may be assigned one of its own parts.
    ~Json();

    static Json Array();
    static Json Object();

    // Throws DataError, naming the source and the place, for anything but one whole value within MAX_DEPTH.
    // A byte-order mark and comments are skipped. Of members with one key the last counts.
    static Json Parse(std::string_view text, std::string_view sourceName = "JSON");
    // The same, and also throws DataError for a text longer than the limit, or a list or object with more entries.
    static Json Parse(std::string_view text, std::string_view sourceName, JsonLimits limits);

    // Always gives valid JSON: broken UTF-8 is replaced, NaN is written as 0 and infinities as the largest number.
    std::string Dump(Style style = Style::Compact) const;

    Type GetType() const { return type; }
    bool IsNull() const { return type == Type::Null; }
    bool IsBool() const { return type == Type::Bool; }
    bool IsInteger() const { return type == Type::Integer; }
    bool IsNumber() const { return type == Type::Number || type == Type::Integer; }
    bool IsString() const { return type == Type::String; }
    bool IsArray() const { return type == Type::Array; }
    bool IsObject() const { return type == Type::Object; }

    // Scalars convert into one another where that has a meaning ("12" is 12, 1 is true, 2.9 is 2, 12 is "12").
    // Numbers beyond the result's range are clamped.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    // Empty unless this is an array, or an object, respectively.
    const std::vector<Json>& Items() const { return items; }
    const std::vector<JsonMember>& Members() const { return members; }
    std::size_t Size() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    Json& ItemAt(std::size_t index) { return items.at(index); }

    // Set makes this an object and Push makes it an array, if it is not one. Both return this value, for chaining.
    // A key that is already there keeps its place.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);
    bool Remove(std::string_view key);

    // The order of members counts, and 1 equals 1.0.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    explicit Json(Type type);

    Type type = Type::Null;
    std::int64_t integer = 0;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<JsonMember> members;
};

struct JsonMember {
    std::string key;
    Json value;

    bool operator==(const JsonMember&) const = default;
};

}  // namespace engine
