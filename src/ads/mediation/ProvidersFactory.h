#pragma once

#include <optional>

#include "ads/creative/ICreative.h"
#include "ads/mediation/AdMediatorConfig.h"
#include "ads/providers/Provider.h"
#include "engine/scene/Ref.h"

namespace ads {

// Makes the provider that a key stands for. Throws std::invalid_argument for one that this build does not carry.
class ProvidersFactory {
public:
    static std::vector<std::unique_ptr<IProvider>> CreateProviders(const std::vector<AdProviderKey>& adProviderKeys,
                                                                   const AdditionalAdMediatorSettings& settings,
                                                                   int userAge);
    static std::unique_ptr<IProvider> CreateProvider(const AdProviderKey& adProviderKey,
                                                     const AdditionalAdMediatorSettings& settings, int userAge);
    // With offers, the creative must be one that accepts them.
    static std::unique_ptr<IProvider> CreateCrossPromoProvider(engine::Ref<ICreative> creative,
                                                               const std::optional<CreativeOfferList>& offers);
};

}  // namespace ads
