#pragma once

#include <string>
#include <vector>

#include "ads/mediation/AdEnums.h"
#include "engine/data/Describe.h"
#include "engine/data/Json.h"

// The server's document that says who may serve which adverts. Reading one that names an unknown provider or placement
// type throws DataError.
namespace ads {

// A provider's share of a placement.
struct AdProviderWeight {
    std::string providerName;
    float weight = 0;
    AdProvider ADProvider{};
    float Weight = 0;

    void OnAfterDeserialize();
    void OnBeforeSerialize();
};
BOOST_DESCRIBE_STRUCT(AdProviderWeight, (), (providerName, weight))

struct AdPlacement {
    std::vector<AdProviderWeight> sources;
    std::string placementType;
    PlacementType Type{};

    void OnAfterDeserialize();
    void OnBeforeSerialize();

    bool Names(AdProvider provider) const;
    void RemoveFirstSource(AdProvider provider);
};
BOOST_DESCRIBE_STRUCT(AdPlacement, (), (sources, placementType))

struct AdditionalAdMediatorSettings {
    float waitToLoadAdMediator = 0;  // Seconds between a provider's attempts to start.
    float waitToLoadAdUnit = 0;      // Seconds that each unit gets to load.
    int notSuccessLoadPercentChangeWeight = 0;
};
BOOST_DESCRIBE_STRUCT(AdditionalAdMediatorSettings, (),
                      (waitToLoadAdMediator, waitToLoadAdUnit, notSuccessLoadPercentChangeWeight))

struct AdMediatorConfig {
    static constexpr engine::JsonLimits LIMITS{.bytes = 64 << 10, .entries = 1000};

    std::vector<AdPlacement> adPlacements;
    AdditionalAdMediatorSettings additionalAdMediatorSettings;
};
BOOST_DESCRIBE_STRUCT(AdMediatorConfig, (), (adPlacements, additionalAdMediatorSettings))

}  // namespace ads
