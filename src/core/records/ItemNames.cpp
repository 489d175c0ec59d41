/*
 * Builds item and picture names from their parts and cuts them apart again by plain text search,
 * without checking that a name is well formed.
 */
#include "core/records/ItemNames.h"

namespace core {
namespace {

// Without the mark, find returns npos and substr keeps the whole text, so WithoutVariation leaves
// "09_001" as it is. After gives an empty view instead.
std::string_view Before(std::string_view text, std::string_view mark) {
    return text.substr(0, text.find(mark));
}

std::string_view After(std::string_view text, std::string_view mark) {
    const auto place = text.find(mark);
    return place == std::string_view::npos ? std::string_view() : text.substr(place + mark.size());
}

}  // namespace

std::string ItemName(std::string_view category, std::string_view id) {
    return fmt::format("{}_{}", category, id);
}

std::string WithVariation(std::string_view nameOrId, std::string_view variation) {
    return fmt::format("{}{}{}", nameOrId, variation.empty() ? "" : VARIATION_MARK, variation);
}

std::string MiniatureName(std::string_view pictureName) {
    return fmt::format("{}{}", pictureName, MINIATURE_SUFFIX);
}

std::string CategoryButtonName(std::string_view category) {
    return fmt::format("btn_{}", category);
}

std::string NoneButtonName(std::string_view category) {
    return ItemName(category, "none");
}

std::string CategoryOf(std::string_view name) {
    return std::string(Before(name, "_"));
}

std::string ItemIdOf(std::string_view name) {
    // "09_001_v_2" becomes "001_v_2" and then "001"; a text without "_" gives an empty id.
    return std::string(Before(After(name, "_"), "_"));
}

std::string VariationOf(std::string_view nameOrId) {
    // The outer cut drops a picture suffix: "2_mini" becomes "2".
    return std::string(Before(After(nameOrId, VARIATION_MARK), "_"));
}

std::string WithoutVariation(std::string_view nameOrId) {
    return std::string(Before(nameOrId, VARIATION_MARK));
}

bool IsPictureOf(std::string_view pictureName, std::string_view itemName) {
    // Comparing the whole stem instead of a prefix keeps "09_0012" from passing as "09_001".
    return Before(pictureName, VARIATION_MARK) == itemName;
}

}  // namespace core
