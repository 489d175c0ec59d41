/*
 * Turns account keys into provider objects and wraps our own creative as one more provider. The
 * providers are only constructed here; Initialize is left to the caller. A key that cannot be
 * served throws, which abandons the whole list and destroys the providers made before it.
 */
#include "ads/mediation/ProvidersFactory.h"

#include "ads/providers/AdMobProvider.h"
#include "ads/providers/CrossPromoProvider.h"
#include "ads/providers/YandexProvider.h"

namespace ads {

std::vector<std::unique_ptr<IProvider>> ProvidersFactory::CreateProviders(
    const std::vector<AdProviderKey>& adProviderKeys, const AdditionalAdMediatorSettings& settings, int userAge) {
    std::vector<std::unique_ptr<IProvider>> providers;
    providers.reserve(adProviderKeys.size());
    // One provider is made for each key, in the order of the keys, so two keys of one network give
    // two providers.
    for (const AdProviderKey& key : adProviderKeys) {
        providers.push_back(CreateProvider(key, settings, userAge));
    }
    return providers;
}

std::unique_ptr<IProvider> ProvidersFactory::CreateProvider(const AdProviderKey& adProviderKey,
                                                            const AdditionalAdMediatorSettings& /*settings*/,
                                                            int userAge) {
    switch (adProviderKey.adProvider) {
        case AdProvider::GoogleAdMob:
            return std::make_unique<AdMobProvider>(adProviderKey, userAge);
        case AdProvider::Yandex:
            return std::make_unique<YandexProvider>(adProviderKey, userAge);
        // CrossPromo ends here too, since it is built from a creative and not from a key.
        default:
            throw std::invalid_argument("No provider matches " +
                                        std::to_string(static_cast<int>(adProviderKey.adProvider)));
    }
}

std::unique_ptr<IProvider> ProvidersFactory::CreateCrossPromoProvider(engine::Ref<ICreative> creative,
                                                                      const std::optional<CreativeOfferList>& offers) {
    // Only an absent list selects the creative that chooses its own content. A list that is
    // present but empty still takes this branch.
    if (offers) {
        return std::make_unique<CrossPromoProvider>(creative.As<ICreativeControllableFromAdMediator>(), *offers);
    }
    return std::make_unique<CrossPromoProvider>(std::move(creative));
}

}  // namespace ads
