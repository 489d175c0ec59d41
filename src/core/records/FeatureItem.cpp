/*
 * Looks an item up by exact name, following each pointer it passes, so the list must hold no null.
 */
#include "core/records/FeatureItem.h"

namespace core {

std::shared_ptr<FeatureItem> FindItem(const std::vector<std::shared_ptr<FeatureItem>>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &FeatureItem::name);
    return found == items.end() ? nullptr : *found;
}

}  // namespace core
