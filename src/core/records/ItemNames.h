#pragma once

#include <string>
#include <string_view>

// How items and their pictures are named. Names are compared exactly, and neither kind of id may hold a "_".
namespace core {

inline constexpr std::string_view VARIATION_MARK = "_v_";
inline constexpr std::string_view MINIATURE_SUFFIX = "_mini";

std::string ItemName(std::string_view category, std::string_view id);  // "09_001"
// "09_001_v_2" from a name, or "001_v_2" from an id. An empty variation adds nothing.
std::string WithVariation(std::string_view nameOrId, std::string_view variation);
std::string MiniatureName(std::string_view pictureName);    // "09_001_mini"
std::string CategoryButtonName(std::string_view category);  // "btn_09"
std::string NoneButtonName(std::string_view category);      // "09_none"

// The pieces of "09_001_v_2". Those that a name lacks are empty.
std::string CategoryOf(std::string_view name);            // "09"
std::string ItemIdOf(std::string_view name);              // "001"
std::string VariationOf(std::string_view nameOrId);       // "2"
std::string WithoutVariation(std::string_view nameOrId);  // "09_001"

// Whether a picture is the item's own or one of its variations.
bool IsPictureOf(std::string_view pictureName, std::string_view itemName);

}  // namespace core
