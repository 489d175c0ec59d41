#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/records/HidingBodyPart.h"
#include "engine/data/Color.h"
#include "engine/data/Describe.h"

namespace core {

// How the player gets an item. RewardVideo, Premium and NonConsumablePurchase items are worn like free ones.
enum class FeatureItemAccessType { Free, Delivery, RewardVideo, Premium, Money, Diamonds, NonConsumablePurchase };

enum class FeatureItemColoring {
    Standart,  // As Palette in a colourable category, otherwise as Own; an additional item follows its owner.
    Own,       // The item's own colour.
    Skin,      // The doll's skin colour.
    Palette,   // The colour chosen for the picture, or else for the category, or else the item's own.
};

struct BaseFeatureItem {
    std::string name;  // "09_001"; see ItemNames.h.
};
BOOST_DESCRIBE_STRUCT(BaseFeatureItem, (), (name))

// One thing to wear. The catalogue and whoever shows an item share it through a shared_ptr.
struct FeatureItem : BaseFeatureItem {
    // Catalogues spell this key with a Cyrillic first letter.
    static constexpr engine::JsonKey JSON_KEYS[] = {{"complementaryFeatureItems", "\u0441omplementaryFeatureItems"}};

    std::string category;
    std::string id;
    float offsetX = 0;
    float offsetY = 0;
    float additionZ = 0;
    FeatureItemColoring coloring = FeatureItemColoring::Standart;
    engine::Color color;
    HidingBodyPart hidingBodyParts = HidingBodyPart::None;
    FeatureItemAccessType accessType = FeatureItemAccessType::Free;
    std::vector<FeatureItem> additionalItems;  // Further layers, drawn as children of this one.
    std::vector<std::string> variations;
    std::vector<std::string> complementaryFeatureItems;  // Put on with this one where nothing is worn yet.
    std::vector<std::string> incompatibleCategories;
    bool dontGenerateMiniature = false;
    bool blinking = true;
    int price = 0;   // In coins or diamonds, as the access type says; never negative.
    int amount = 0;  // How much a food feeds, in percent.
    std::vector<std::string> tags;

    // A downloaded catalogue may name a negative price, which would pay the player for buying.
    void OnAfterDeserialize() { price = std::max(price, 0); }
};
BOOST_DESCRIBE_STRUCT(FeatureItem, (BaseFeatureItem),
                      (category, id, offsetX, offsetY, additionZ, coloring, color, hidingBodyParts, accessType,
                       additionalItems, variations, complementaryFeatureItems, incompatibleCategories,
                       dontGenerateMiniature, blinking, price, amount, tags))

// The built-in items, in the order of their strips.
struct FeatureItemList {
    std::vector<std::shared_ptr<FeatureItem>> items;
};
BOOST_DESCRIBE_STRUCT(FeatureItemList, (), (items))

// The first item of that name, or null.
std::shared_ptr<FeatureItem> FindItem(const std::vector<std::shared_ptr<FeatureItem>>& items, std::string_view name);

}  // namespace core
