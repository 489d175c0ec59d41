#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {
struct ContentUpdate;
struct FeatureCategory;
struct FeatureItem;
struct UpdatesData;
}  // namespace core

namespace dressup {

// The variation that stands for an item until another is chosen; empty when it has none.
std::string FirstVariation(const core::FeatureItem& item);

// All that a doll can wear. The first match of a lookup wins, and the items of bundles come before the built-in ones.
// Entries are never removed, so the pointers that it hands out (null for none) stay good.
class Catalogue {
public:
    std::vector<std::shared_ptr<core::FeatureItem>> featureItems;
    std::vector<std::shared_ptr<core::FeatureCategory>> featureCategories;

    core::FeatureCategory* GetFeatureCategory(std::string_view id) const;
    core::FeatureItem* GetFeatureItem(std::string_view name) const;
    core::FeatureItem* GetFeatureItem(std::string_view category, std::string_view id) const;
    std::vector<core::FeatureItem*> GetFeatureItemsByCategory(std::string_view category) const;

    // "09" from an item's or a variation's name, and "09_d" from that of the additional item "09_001_d".
    static std::string GetCategoryFromName(std::string_view name);
    // "006_v_2" from "09_006_v_2".
    static std::string GetFeatureNameFromName(std::string_view name);

    void AddContent(const core::ContentUpdate& update);
    // Sorts the categories, and writes each rule into both of the records that it joins.
    void Link();

private:
    void LinkCategory(const core::FeatureCategory& category);
};

}  // namespace dressup
