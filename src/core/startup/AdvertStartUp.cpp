/*
 * Fetches two advert documents one after the other and hands their contents first to the
 * cross-promotion grid and later to the ad mediator. The constructor creates both configurations
 * empty, and a download overwrites one only when its text can be read, so a failure leaves the
 * earlier contents in place. StartMediator copies the full-screen offers at the moment of the
 * call, so DownloadAdsConfig has to finish first for the downloaded ones to count.
 */
#include "core/startup/AdvertStartUp.h"

#include "ads/creative/FullscreenCreativeView.h"
#include "ads/crosspromo/AppsCrossPromoConfig.h"
#include "ads/crosspromo/CrossPromoManager.h"
#include "ads/mediation/AdMediatorAnimatedBackground.h"
#include "ads/mediation/AdMediatorConfig.h"
#include "ads/mediation/AdMediatorInteraction.h"
#include "ads/mediation/AdProviderKeysConfig.h"
#include "ads/reporting/LTVClient.h"
#include "core/configuration/ApplicationExternalSettings.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/web/Documents.h"
#include "core/web/WebAssetLoader.h"

namespace core {
namespace {

constexpr int MEDIATION_TIMEOUT = 20;
constexpr int GRID_OFFER_COUNT = 200;
constexpr int ADULT_AGE = 16;
constexpr int CHILD_AGE = 12;

// Any platform other than Android and iOS is treated as Amazon, so a new platform name would end
// up there without an error.
ads::StoreType StoreTypeOf(std::string_view platform) {
    if (platform == ApplicationPlatform::ANDROID) {
        return ads::StoreType::GooglePlay;
    }
    return platform == ApplicationPlatform::IOS ? ads::StoreType::AppStore : ads::StoreType::Amazon;
}

}  // namespace

AdvertStartUp::AdvertStartUp(GManager& game)
    : game(game),
      _adsMediationConfig(std::make_shared<ads::AdMediatorConfig>()),
      _crossPromoConfig(std::make_shared<ads::AppsCrossPromoConfig>()) {}

void AdvertStartUp::PrepareReporting() {
    ads::LTVClient::Init(StoreTypeOf(BuildSettings().targetPlatform));
}

engine::Routine AdvertStartUp::DownloadAdsConfig() {
    co_await DownloadMediation();
    // The grid offers are taken from the cross-promotion document, so they are picked only after
    // this step has ended.
    co_await DownloadCrossPromo();
    PickGridOffers();
}

engine::Routine AdvertStartUp::DownloadMediation() {
    // The address is copied into a local and captured by value, because the callback needs it
    // after the request has been set up.
    const std::string url = BuildSettings().adsMediationConfigURL;
    co_await WebAssetLoader::Get(url)
        .Timeout(MEDIATION_TIMEOUT)
        .OnTextReceived(this,
                        [this, url](const std::string& text) {
                            const std::string name = DocumentFrom("the advert mediation", url);
                            // The new contents are moved into the existing object instead of
                            // replacing the pointer, so whoever shares the configuration sees them
                            // too.
                            if (auto config = ReadDocument<ads::AdMediatorConfig>(text, name)) {
                                *_adsMediationConfig = std::move(*config);
                            }
                        })
        .OnError(this, [](const FinishedRequest& failed) { DebugLog::Log(failed.error); })
        .Start();
}

engine::Routine AdvertStartUp::DownloadCrossPromo() {
    const std::string url = BuildSettings().crossConfigURL;
    const std::string text = co_await ads::LTVClient::GetLocalCreativesListWithoutException(url, true);
    DebugLog::Log(text);
    if (auto config = ReadDocument<ads::AppsCrossPromoConfig>(text, DocumentFrom("the cross-promotion offers", url))) {
        *_crossPromoConfig = std::move(*config);
    }
    DebugLog::LogFormat("Cross count: {0}\nFullscreenCross count: {1}\n ", _crossPromoConfig->ItemsList.size(),
                        _crossPromoConfig->FullScreenItemsList.size());
}

void AdvertStartUp::PickGridOffers() {
    const auto& offers = _crossPromoConfig->ItemsList;
    // The second value says whether there are any offers at all, so an empty list switches the
    // grid off rather than leaving it on with nothing to show.
    ads::CrossPromoManager::SetConfig(
        {offers, !offers.empty(), game.settings->CabinetGridFrequency(), game.settings->ItemListFrequency()});
    ads::CrossPromoManager::Randomize();
    // With no offers, game.crossPromoOffers is left as it was.
    if (ads::CrossPromoManager::HasOffers()) {
        game.crossPromoOffers = ads::CrossPromoManager::GetRandomOffers(GRID_OFFER_COUNT);
    }
}

void AdvertStartUp::StartMediator(bool isUser16OrOlder) {
    // Keys may be absent from the build settings, in which case the mediator gets a default set.
    const auto& keys = BuildSettings().adKeys;
    const auto& offers = _crossPromoConfig->FullScreenItemsList;
    // Adverts are optional for start-up: a standard exception from the mediator is logged here and
    // does not reach the caller.
    try {
        ads::AdMediatorInteraction::Init(_adsMediationConfig, keys ? *keys : ads::AdProviderKeysConfig{},
                                         isUser16OrOlder ? ADULT_AGE : CHILD_AGE,
                                         game.adMediatorAnimatedBackground.Get(), game.fullscreenCreativeView.Get(),
                                         ads::CreativeOfferList(offers.begin(), offers.end()));
    } catch (const std::exception& error) {
        engine::LogException(error, "Going on without adverts");
    }
}

void AdvertStartUp::ReportApplicationStart() {
    ads::LTVClient::OnApplicationStart();
}

void AdvertStartUp::CrossPromoURLLoadError(const FinishedRequest& failed) {
    DebugLog::Log("CrossPromoURLLoadError: " + failed.error);
}

}  // namespace core
