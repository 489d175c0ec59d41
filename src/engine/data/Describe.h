#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string_view>

// All that a header needs to declare a record. Files that read or write records include Record.h, which tells the rest.
namespace engine {

// Gives a field a stored key other than its name:
//     static constexpr engine::JsonKey JSON_KEYS[] = {{"isDefault", "default"}, {"price", "цена"}};
struct JsonKey {
    std::string_view field;
    std::string_view key;
};

class Json;

// How a T is read and written. Specialise it, beside the type, for anything that is not a described record:
//     template <>
//     struct engine::JsonCodec<Sprite> {
//         static void Read(const Json& json, Sprite& value);  // Leaves `value` alone if `json` makes no sense.
//         static Json Write(const Sprite& value);
//     };
template <class T>
struct JsonCodec;

}  // namespace engine
