#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/HidingBodyPart.h"
#include "engine/data/Describe.h"
#include "engine/render/Sprite.h"

namespace core {

// The part of the rig under which a category's element hangs.
enum class FeatureCategoryParent { Body, Head, LegElements, Pet };

// One kind of thing to wear, such as dresses or pet hats, with its dressing rules.
struct FeatureCategory {
    // Catalogues spell this key with a Cyrillic first letter.
    static constexpr engine::JsonKey JSON_KEYS[] = {{"colorable", "\u0441olorable"}};

    std::string id;
    int priority = 0;        // Categories are listed by rising priority.
    bool colorable = false;  // Its items of the Standart colouring take a chosen colour.
    float positionZ = 0;
    bool containsSubfolders = false;
    HidingBodyPart hidingBodyParts = HidingBodyPart::None;  // For items that name none of their own.
    std::vector<std::string> incompatibleCategories;
    std::vector<std::string> incompatibleItems;
    engine::Sprite buttonSprite;
    bool selectFirstIfNone = false;
    bool hasGlitter = false;
    bool forPet = false;
    bool food = false;
    bool noNoneButton = false;
    std::vector<std::string> ownedCategories;  // Those that require this one. Worked out by the catalogue, not stored.
    std::vector<std::string> requiredCategories;
    FeatureCategoryParent parent = FeatureCategoryParent::Body;
    bool smallIcon = false;
    bool notDeformable = false;
    bool hideOnDeform = false;
    bool dontPickAutomatically = false;
};
BOOST_DESCRIBE_STRUCT(FeatureCategory, (),
                      (id, priority, colorable, positionZ, containsSubfolders, hidingBodyParts, incompatibleCategories,
                       incompatibleItems, buttonSprite, selectFirstIfNone, hasGlitter, forPet, food, noNoneButton,
                       requiredCategories, parent, smallIcon, notDeformable, hideOnDeform, dontPickAutomatically))

// The built-in categories.
struct FeatureCategories {
    std::vector<std::shared_ptr<FeatureCategory>> list;
};
BOOST_DESCRIBE_STRUCT(FeatureCategories, (), (list))

}  // namespace core
