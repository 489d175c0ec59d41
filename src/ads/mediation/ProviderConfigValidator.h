#pragma once

#include "ads/mediation/AdMediatorConfig.h"
#include "ads/mediation/AdProviderKeysConfig.h"

namespace ads {

// Checks the server's placements against the accounts of this build.
class ProviderConfigValidator {
public:
    using Keys = std::vector<AdProviderKey>;

    // Throws std::invalid_argument for a source without a key. Each source uses up one key of its provider, and the
    // keys that are left over are removed with an error in the log.
    static void Validate(const std::vector<AdPlacement>& adPlacements, Keys& adProviderKeys);

private:
    // The keys that no source has used yet, by their places in the list.
    using Unused = std::vector<std::size_t>;

    static void ValidateProviderHasKey(AdProvider sourceProvider, const Keys& adProviderKeys);
    static bool ProviderExistsInKeys(AdProvider sourceProvider, const Keys& adProviderKeys);
    static void RemoveProviderFromKeysCopy(AdProvider sourceProvider, Unused& copy, const Keys& adProviderKeys);
    static void ValidateUnusedKeys(const Unused& copy, Keys& adProviderKeys);
};

}  // namespace ads
