/*
 * Derives bundle names from addresses and applies the update document's redefinitions to catalogue
 * items, which it finds by name.
 */
#include "core/records/UpdatesData.h"

#include "core/records/FeatureItem.h"
#include "engine/data/Files.h"

namespace core {
namespace {

constexpr std::pair<std::string_view, FeatureItemAccessType> ACCESS_WORDS[] = {
    {"free", FeatureItemAccessType::Free},         {"delivery", FeatureItemAccessType::Delivery},
    {"video", FeatureItemAccessType::RewardVideo}, {"premium", FeatureItemAccessType::Premium},
    {"money", FeatureItemAccessType::Money},       {"diamonds", FeatureItemAccessType::Diamonds},
};

}  // namespace

std::string UpdateData::FileName() const {
    // The query and the fragment go first, so "a/b.pack?v=2" becomes "a/b.pack". Without either
    // mark the whole address is kept.
    return engine::Files::NameOf(url.substr(0, url.find_first_of("?#")));
}

void RedefinitionData::ApplyTo(FeatureItem& item) const {
    // An empty or unknown word matches no entry, and the item keeps its access type.
    for (const auto& [word, type] : ACCESS_WORDS) {
        if (accessType == word) {
            item.accessType = type;
        }
    }
    if (price >= 0) {
        item.price = price;
    }
    if (amount >= 0) {
        item.amount = amount;
    }
}

void UpdatesData::ApplyRedefinitions(const std::vector<std::shared_ptr<FeatureItem>>& items) const {
    // Goes in document order, so a later redefinition of the same item overrides an earlier one,
    // field by field.
    for (const RedefinitionData& redefinition : redefinitions) {
        if (const auto item = redefinition.name.empty() ? nullptr : FindItem(items, redefinition.name)) {
            redefinition.ApplyTo(*item);
        }
    }
}

}  // namespace core
