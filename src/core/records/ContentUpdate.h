#pragma once

#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"

namespace core {

// The items and categories that a content bundle adds to the catalogue. No entry is null.
struct ContentUpdate {
    std::string name;  // In lower case, also the bundle's file name.
    std::vector<std::shared_ptr<FeatureItem>> items;
    std::vector<std::shared_ptr<FeatureCategory>> categories;

    std::shared_ptr<FeatureItem> GetItem(std::string_view itemName) const { return FindItem(items, itemName); }

    void OnAfterDeserialize() {
        std::erase(items, nullptr);
        std::erase(categories, nullptr);
    }
};
BOOST_DESCRIBE_STRUCT(ContentUpdate, (), (name, items, categories))

}  // namespace core
