#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/mediation/AdEnums.h"
#include "engine/data/Describe.h"

namespace ads {

// Our account with one advert network.
struct AdProviderKey {
    struct AdUnit {
        AdType adType = AdType::Interstitial;
        std::string key;
        BOOST_DESCRIBE_CLASS(AdUnit, (), (adType, key), (), ())
    };

    AdProvider adProvider{};
    std::string mainKey;
    std::vector<AdUnit> units;
};
BOOST_DESCRIBE_STRUCT(AdProviderKey, (), (adProvider, mainKey, units))

// The accounts of this build: "adKeys" in its settings.
struct AdProviderKeysConfig {
    std::vector<AdProviderKey> adProviderKeys;

    // Writing keys into the networks' own files is left to their tools, so this always refuses; nothing calls it.
    static void SetProvidersKeysInProviderConfigurationFiles() {
        throw std::logic_error("The networks' own tools write their keys");
    }
};
BOOST_DESCRIBE_STRUCT(AdProviderKeysConfig, (), (adProviderKeys))

}  // namespace ads
