#pragma once

#include <string>
#include <string_view>

// Items, their pictures and their buttons are known by names: "09_006" is an item, "09_006_v_2" one of its variations,
// "09_none" the tile for wearing nothing, and "btn_09" the button of its category.
namespace dressup {

inline constexpr std::string_view NONE_ID = "none";

// Whatever a name lacks is empty.
struct NameParts {
    std::string category;
    std::string id;
    std::string variation;

    std::string ItemName() const { return category + "_" + id; }
};

NameParts SplitName(std::string_view name);

// The item that a picture shows: a variation loses its suffix, and any other name stays as it is.
std::string ItemNameOf(std::string_view pictureName);

// Works on a whole name and on an id alike. An empty variation adds nothing.
std::string WithVariation(std::string_view name, std::string_view variation);

std::string CategoryButtonName(std::string_view category);

}  // namespace dressup
