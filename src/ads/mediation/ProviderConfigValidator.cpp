/*
 * Matches placements to keys by position. Validate starts with a list of the places of all keys,
 * strikes one place for each source as it walks the placements, and erases the keys whose places
 * remain. Nothing is erased until the whole walk has passed, so a throw leaves the caller's keys
 * as they were.
 */
#include "ads/mediation/ProviderConfigValidator.h"

#include <algorithm>
#include <numeric>

#include "engine/data/Lists.h"
#include "engine/data/Log.h"

namespace ads {

void ProviderConfigValidator::Validate(const std::vector<AdPlacement>& adPlacements, Keys& adProviderKeys) {
    Unused copy(adProviderKeys.size());
    std::iota(copy.begin(), copy.end(), 0);
    for (const AdPlacement& placement : adPlacements) {
        for (const AdProviderWeight& source : placement.sources) {
            // Cross-promotion is our own creative and needs no network key.
            if (source.ADProvider != AdProvider::CrossPromo) {
                ValidateProviderHasKey(source.ADProvider, adProviderKeys);
                RemoveProviderFromKeysCopy(source.ADProvider, copy, adProviderKeys);
            }
        }
    }
    ValidateUnusedKeys(copy, adProviderKeys);
}

void ProviderConfigValidator::ValidateProviderHasKey(AdProvider sourceProvider, const Keys& adProviderKeys) {
    if (!ProviderExistsInKeys(sourceProvider, adProviderKeys)) {
        throw std::invalid_argument("You have in online config provider, BUT DON'T HAVE KEY");
    }
}

bool ProviderConfigValidator::ProviderExistsInKeys(AdProvider sourceProvider, const Keys& adProviderKeys) {
    // The search covers the full list, not the unused places, so two sources of one provider pass
    // with a single key.
    return engine::Holds(adProviderKeys, sourceProvider, &AdProviderKey::adProvider);
}

void ProviderConfigValidator::RemoveProviderFromKeysCopy(AdProvider sourceProvider, Unused& copy,
                                                         const Keys& adProviderKeys) {
    const auto providerAt = [&adProviderKeys](std::size_t place) { return adProviderKeys[place].adProvider; };
    // Finding nothing is normal here: the provider's keys may all have been struck off by earlier
    // sources.
    if (const auto first = std::ranges::find(copy, sourceProvider, providerAt); first != copy.end()) {
        copy.erase(first);
    }
}

void ProviderConfigValidator::ValidateUnusedKeys(const Unused& copy, Keys& adProviderKeys) {
    if (!copy.empty()) {
        engine::LogError("You have keys, but don't use them in online configuration");
    }
    // Places are in ascending order, so erasing from the back keeps the remaining ones valid. With
    // keys AdMob, AdMob, Yandex and one AdMob source, places 1 and 2 remain; 2 goes first, then 1.
    for (auto place = copy.rbegin(); place != copy.rend(); ++place) {
        adProviderKeys.erase(adProviderKeys.begin() + static_cast<std::ptrdiff_t>(*place));
    }
}

}  // namespace ads
