/*
 * Takes names apart at their underscores and puts them together again, without checking that such
 * an item exists.
 */
#include "dressup/catalogue/ItemNames.h"

#include "engine/data/Strings.h"

namespace dressup {

NameParts SplitName(std::string_view name) {
    std::vector<std::string> pieces = engine::Split(name, '_');
    const bool isVariation = pieces.size() == 4 && pieces[2] == "v";
    // Pads short names with empty pieces so that the indexing below is valid. It must follow the
    // test above, which needs the true number of pieces.
    pieces.resize(4);
    return {pieces[0], pieces[1], isVariation ? pieces[3] : std::string()};
}

std::string ItemNameOf(std::string_view pictureName) {
    const NameParts parts = SplitName(pictureName);
    // Only a variation is rebuilt from its parts; "09_001_d" would otherwise lose its last piece.
    return parts.variation.empty() ? std::string(pictureName) : parts.ItemName();
}

std::string WithVariation(std::string_view name, std::string_view variation) {
    return variation.empty() ? std::string(name) : std::string(name).append("_v_").append(variation);
}

std::string CategoryButtonName(std::string_view category) {
    return std::string("btn_").append(category);
}

}  // namespace dressup
