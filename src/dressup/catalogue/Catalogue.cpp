/*
 * Answers lookups by scanning the item and category lists from the front, so the order in which
 * content is added decides which of two equal names wins. AddContent fills the lists, and Link
 * then sorts the categories and completes the rules between records. Link has to run after the
 * content is in, because a rule is completed only if the record it names can be found by then.
 */
#include "dressup/catalogue/Catalogue.h"

#include <algorithm>

#include "core/records/ContentUpdate.h"
#include "engine/data/Lists.h"
#include "engine/data/Strings.h"

namespace dressup {

using core::FeatureCategory;
using core::FeatureItem;

namespace {

template <class Record, class Test>
Record* FirstOf(const std::vector<std::shared_ptr<Record>>& records, Test test) {
    const auto found = std::ranges::find_if(records, [&test](const auto& record) { return test(*record); });
    return found == records.end() ? nullptr : found->get();
}

// Both sides may already state the same rule, and linking may be repeated; the check keeps the
// entry single.
void AddOnce(std::vector<std::string>& list, const std::string& entry) {
    if (!engine::Holds(list, entry)) {
        list.push_back(entry);
    }
}

}  // namespace

std::string FirstVariation(const FeatureItem& item) {
    return item.variations.empty() ? std::string() : item.variations.front();
}

FeatureCategory* Catalogue::GetFeatureCategory(std::string_view id) const {
    return FirstOf(featureCategories, [id](const FeatureCategory& category) { return category.id == id; });
}

FeatureItem* Catalogue::GetFeatureItem(std::string_view name) const {
    return core::FindItem(featureItems, name).get();
}

FeatureItem* Catalogue::GetFeatureItem(std::string_view category, std::string_view id) const {
    return FirstOf(featureItems, [&](const FeatureItem& item) { return item.category == category && item.id == id; });
}

std::vector<FeatureItem*> Catalogue::GetFeatureItemsByCategory(std::string_view category) const {
    std::vector<FeatureItem*> items;
    for (const auto& item : featureItems) {
        if (item->category == category) {
            items.push_back(item.get());
        }
    }
    return items;
}

// The number of pieces alone decides. A name of one piece, or of five or more, comes back whole.
std::string Catalogue::GetCategoryFromName(std::string_view name) {
    const std::vector<std::string> pieces = engine::Split(name, '_');
    switch (pieces.size()) {
        case 2:
        case 4:
            return pieces[0];
        case 3:
            return pieces[0] + "_" + pieces[2];
        default:
            return std::string(name);
    }
}

// Cuts at the first underscore only, so "btn_09_d" gives "09_d". A name without an underscore
// comes back unchanged.
std::string Catalogue::GetFeatureNameFromName(std::string_view name) {
    const std::size_t separator = name.find('_');
    return std::string(separator == std::string_view::npos ? name : name.substr(separator + 1));
}

void Catalogue::AddContent(const core::ContentUpdate& update) {
    // Items go to the front, so those of a later bundle hide earlier ones of the same name.
    // Categories go to the end, and Link puts them in order.
    featureItems.insert(featureItems.begin(), update.items.begin(), update.items.end());
    featureCategories.insert(featureCategories.end(), update.categories.begin(), update.categories.end());
}

void Catalogue::Link() {
    // Categories of equal priority keep the order in which they were added.
    std::ranges::stable_sort(featureCategories, {}, &FeatureCategory::priority);
    for (const auto& category : featureCategories) {
        LinkCategory(*category);
    }
    // The reverse of what LinkCategory does for items: a rule stated only by the item is copied to
    // the category. Ids that match no category are skipped.
    for (const auto& item : featureItems) {
        for (const std::string& id : item->incompatibleCategories) {
            if (FeatureCategory* category = GetFeatureCategory(id)) {
                AddOnce(category->incompatibleItems, item->name);
            }
        }
    }
}

void Catalogue::LinkCategory(const FeatureCategory& category) {
    // A category that lists itself is harmless: its id is already in the list, so the list does
    // not grow while it is being walked.
    for (const std::string& id : category.incompatibleCategories) {
        if (FeatureCategory* other = GetFeatureCategory(id)) {
            AddOnce(other->incompatibleCategories, category.id);
        }
    }
    for (const std::string& name : category.incompatibleItems) {
        if (FeatureItem* item = GetFeatureItem(name)) {
            AddOnce(item->incompatibleCategories, category.id);
        }
    }
    // This link is not symmetric: if A requires B, then A is entered among the categories that B
    // owns.
    for (const std::string& id : category.requiredCategories) {
        if (FeatureCategory* owner = GetFeatureCategory(id)) {
            AddOnce(owner->ownedCategories, category.id);
        }
    }
}

}  // namespace dressup
