#pragma once

#include "engine/data/Color.h"
#include "engine/data/Describe.h"
#include "engine/data/Json.h"
#include "engine/data/Math.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

// The record serializer. A record is a struct that lists its stored fields once:
//
//     struct Reward {
//         int coins = 0;
//         std::vector<std::string> items;
//     };
//     BOOST_DESCRIBE_STRUCT(Reward, (), (coins, items))
//
// (Private fields: BOOST_DESCRIBE_CLASS inside the class. Other keys: JsonKey in Describe.h.)
//
// Fields are written in the listed order, those of base classes first. Reading is forgiving: a missing key or a value
// that makes no sense leaves the field as it was, unknown keys are ignored, scalars convert as Json's As functions do,
// and numbers are clamped to the field's range. A record's public `OnBeforeSerialize()` and `OnAfterDeserialize()`, if
// it has them, run before it is written and after it is read; the first may change even a record passed as const.
//
// Fields may be: bool, numbers, std::string, other records, Json (kept as it is), and
//   enums                  written as numbers; also read by name, given BOOST_DESCRIBE_ENUM
//   vector, string map     replaced as a whole
//   optional, shared_ptr   null when empty; reading makes a new pointee
//   Vec2, Vec3, Vec4       {"x":1,"y":2}, also read from [1,2]
//   Rect                   {"x":..,"y":..,"width":..,"height":..}, also read from a list of the four
//   Color                  {"r":..,"g":..,"b":..,"a":..}, also read from [r,g,b,a] and "#RRGGBB[AA]"
//   any type with a JsonCodec (see Describe.h)
namespace engine {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

// While one lives, a text that names no enumerator or colour throws DataError. For what is written by hand.
class StrictNames {
public:
    StrictNames();
    ~StrictNames();
    StrictNames(const StrictNames&) = delete;
    StrictNames& operator=(const StrictNames&) = delete;

    static void RefuseIfText(const Json& unknown);
};

// Overwrites what `json` mentions and keeps the rest.
template <class T>
void ReadInto(const Json& json, T& value) {
    JsonCodec<T>::Read(json, value);
}

template <class T>
T ReadAs(const Json& json) {
    T value{};
    ReadInto(json, value);
    return value;
}

template <class T>
Json ToJsonValue(const T& value) {
    return JsonCodec<T>::Write(value);
}

// Throws DataError, naming the source, if the text is not JSON (an empty one is not), or is no object where T is a
// record.
//
// Limits bound what the text may hold, as Json::Parse says.
template <class T>
T FromJson(std::string_view text, std::string_view sourceName = "JSON", JsonLimits limits = {}) {
    const Json json = Json::Parse(text, sourceName, limits);
    if (Record<T> && !json.IsObject()) {
        throw DataError(sourceName, "expected an object");
    }
    return ReadAs<T>(json);
}

template <class T>
std::string ToJson(const T& value, Json::Style style = Json::Style::Compact) {
    return ToJsonValue(value).Dump(style);
}

namespace detail {

template <class T>
constexpr std::string_view StoredKey(std::string_view field) {
    if constexpr (requires { T::JSON_KEYS; }) {
        for (const JsonKey& renamed : T::JSON_KEYS) {
            if (renamed.field == field) {
                return renamed.key;
            }
        }
    }
    return field;
}

template <class T, class Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>,
          class Members = boost::describe::describe_members<T, boost::describe::mod_any_access>>
struct Fields;

template <class T, template <class...> class List, class... Base, class... Member>
struct Fields<T, List<Base...>, List<Member...>> {
    static void Read([[maybe_unused]] const Json& json, [[maybe_unused]] T& record) {
        (Fields<typename Base::type>::Read(json, record), ...);
        (ReadField(json.Find(StoredKey<T>(Member::name)), record.*Member::pointer), ...);
    }

    static void Write([[maybe_unused]] Json& json, [[maybe_unused]] const T& record) {
        (Fields<typename Base::type>::Write(json, record), ...);
        (json.Set(StoredKey<T>(Member::name), ToJsonValue(record.*Member::pointer)), ...);
    }

    static bool Has([[maybe_unused]] std::string_view key) {
        return (Fields<typename Base::type>::Has(key) || ...) || ((StoredKey<T>(Member::name) == key) || ...);
    }

    template <class Field>
    static void ReadField(const Json* json, Field& field) {
        if (json != nullptr) {
            ReadInto(*json, field);
        }
    }
};

template <class E, template <class...> class List, class... Enumerator>
bool ReadEnumByName(const std::string& name, E& value, List<Enumerator...> /*enumerators*/) {
    return ((name == Enumerator::name && (value = Enumerator::value, true)) || ...);
}

template <class T>
concept StringMap = std::same_as<typename T::key_type, std::string> && requires { typename T::mapped_type; };

}  // namespace detail

// Whether a record stores a field under this key, for loaders that report misspelt keys.
template <Record T>
bool HasStoredKey(std::string_view key) {
    return detail::Fields<T>::Has(key);
}

template <class T>
struct JsonCodec {
    static_assert(Record<T>, "This type needs BOOST_DESCRIBE_STRUCT or a JsonCodec of its own.");

    static void Read(const Json& json, T& record) {
        detail::Fields<T>::Read(json, record);
        if constexpr (requires { record.OnAfterDeserialize(); }) {
            record.OnAfterDeserialize();
        }
    }

    static Json Write(const T& record) {
        if constexpr (requires(T& changeable) { changeable.OnBeforeSerialize(); }) {
            const_cast<T&>(record).OnBeforeSerialize();  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        }
        Json json = Json::Object();
        detail::Fields<T>::Write(json, record);
        return json;
    }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = json.AsBool(value);
        } else if constexpr (std::same_as<T, float>) {
            value = json.AsFloat(value);
        } else if constexpr (std::same_as<T, double>) {
            value = json.AsDouble(value);
        } else {
            using Bounds = std::numeric_limits<T>;
            constexpr auto HIGH =
                sizeof(T) < sizeof(std::int64_t) ? static_cast<std::int64_t>(Bounds::max()) : INT64_MAX;
            value = static_cast<T>(Clamp(json.AsInt64(static_cast<std::int64_t>(value)), Bounds::min(), HIGH));
        }
    }
    static Json Write(T value) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;

    static void Read(const Json& json, T& value) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (json.IsString() &&
                detail::ReadEnumByName(json.AsString(), value, boost::describe::describe_enumerators<T>{})) {
                return;
            }
        }
        StrictNames::RefuseIfText(json);
        auto number = static_cast<Number>(value);
        ReadInto(json, number);
        value = static_cast<T>(number);
    }
    static Json Write(T value) { return static_cast<Number>(value); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list) {
        if (!json.IsArray()) {
            return;
        }
        list.clear();
        list.reserve(json.Size());
        for (const Json& item : json.Items()) {
            list.push_back(ReadAs<T>(item));
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json json = Json::Array();
        for (const T& item : list) {
            json.Push(ToJsonValue(item));
        }
        return json;
    }
};

template <detail::StringMap T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& map) {
        if (!json.IsObject()) {
            return;
        }
        map.clear();
        for (const JsonMember& member : json.Members()) {
            ReadInto(member.value, map[member.key]);
        }
    }
    static Json Write(const T& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) {
            json.Set(key, ToJsonValue(value));
        }
        return json;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value) {
        if (json.IsNull()) {
            value.reset();
        } else {
            ReadInto(json, value ? *value : value.emplace());
        }
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJsonValue(*value) : Json(); }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        if (json.IsNull()) {
            value.reset();
            return;
        }
        auto fresh = std::make_shared<std::remove_const_t<T>>();
        ReadInto(json, *fresh);
        value = std::move(fresh);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJsonValue(*value) : Json(); }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const Json& json, std::string& value) { value = json.AsString(value); }
    static Json Write(const std::string& value) { return value; }
};

template <>
struct JsonCodec<Json> {
    static void Read(const Json& json, Json& value) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <Vector T>
struct JsonCodec<T> {
    static constexpr std::string_view AXES = "xyzw";

    static void Read(const Json& json, T& value) {
        for (int i = 0; i < T::length(); ++i) {
            const auto axis = static_cast<std::size_t>(i);
            ReadInto(json.IsArray() ? json[axis] : json[AXES.substr(axis, 1)], value[i]);
        }
    }
    static Json Write(const T& value) {
        Json json;
        for (int i = 0; i < T::length(); ++i) {
            json.Set(AXES.substr(static_cast<std::size_t>(i), 1), value[i]);
        }
        return json;
    }
};

template <>
struct JsonCodec<Rect> {
    static void Read(const Json& json, Rect& value);
    static Json Write(const Rect& value);
};

template <>
struct JsonCodec<Color> {
    static void Read(const Json& json, Color& value);
    static Json Write(const Color& value);
};

}  // namespace engine
