/*
 * Draws random items from the catalogue for goals and prizes. Each public picker supplies a
 * condition, PickWhere gathers the items that meet it, and one of those is drawn. Conditions on a
 * category's properties go through PickFromCategories, which looks the category up first; the
 * others compare ids or access types directly.
 */
#include <algorithm>

#include "core/configuration/GameConfiguration.h"
#include "dressup/economy/PlayerInventory.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Lists.h"
#include "engine/data/Random.h"

namespace dressup {
namespace {

using core::FeatureCategory;
using core::FeatureItem;
using core::FeatureItemAccessType;
using Items = std::vector<std::shared_ptr<FeatureItem>>;

// Filtering comes before drawing, so a single draw is enough and an empty result is known before
// Pick is called. The raw pointer outlives the local list because the shared pointers in items
// still own the item.
template <class Filter>
FeatureItem* PickWhere(const Items& items, Filter accepts) {
    Items candidates;
    std::ranges::copy_if(items, std::back_inserter(candidates), [&](const auto& item) { return accepts(*item); });
    return candidates.empty() ? nullptr : engine::Random::Pick(candidates).get();
}

// Goals never ask for what can only be bought outright.
bool CanBeAskedFor(const FeatureItem& item, bool includePremiumItems) {
    // A Premium item passes only with the flag set, while a NonConsumablePurchase item is refused
    // either way.
    return item.accessType != FeatureItemAccessType::NonConsumablePurchase &&
           (includePremiumItems || item.accessType != FeatureItemAccessType::Premium);
}

template <class Filter>
FeatureItem* PickFromCategories(const DollEditorManager& editor, bool includePremiumItems, Filter accepts) {
    return PickWhere(editor.featureItems, [&](const FeatureItem& item) {
        const FeatureCategory* category = editor.GetFeatureCategory(item.category);
        // The null test must come first, as accepts dereferences the category. An item whose
        // category is not found is left out.
        return category && accepts(*category) && CanBeAskedFor(item, includePremiumItems);
    });
}

}  // namespace

FeatureItem* DollEditorManager::GetRandomFood(bool includePremiumItems) const {
    return PickFromCategories(*this, includePremiumItems,
                              [](const FeatureCategory& category) { return category.food; });
}

FeatureItem* DollEditorManager::GetRandomClothItem(bool /*includePremiumItems*/,
                                                   const std::vector<std::string>& includedCategories) const {
    // An empty list of categories matches nothing, so the result is null.
    return PickWhere(featureItems, [&](const FeatureItem& item) {
        return engine::Holds(includedCategories, item.category) && CanBeAskedFor(item, true);
    });
}

FeatureItem* DollEditorManager::GetRandomPetClothItem(bool includePremiumItems) const {
    return PickFromCategories(*this, includePremiumItems, [](const FeatureCategory& category) {
        // Pet bodies are excluded by id because they are the pets themselves, which GetRandomPet
        // draws.
        return category.forPet && !category.food && category.id != core::Configuration().petBodyCategory;
    });
}

FeatureItem* DollEditorManager::GetRandomPet(bool includePremiumItems) const {
    return PickWhere(featureItems, [=](const FeatureItem& item) {
        return item.category == core::Configuration().petBodyCategory && CanBeAskedFor(item, includePremiumItems);
    });
}

FeatureItem* DollEditorManager::GetRandomItemOfLockType(FeatureItemAccessType accessType,
                                                        bool includeItemsInInventory) const {
    // CanBeAskedFor is not applied here, so the caller can ask for any access type,
    // NonConsumablePurchase included. The inventory is consulted only for items of the right type,
    // and only when owned ones are to be left out.
    return PickWhere(featureItems, [=](const FeatureItem& item) {
        return item.accessType == accessType && (includeItemsInInventory || !PlayerInventory::HasItem(item.name));
    });
}

}  // namespace dressup
