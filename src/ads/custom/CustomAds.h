#pragma once

#include <memory>

#include "core/utility/AbstractSingleton.h"
#include "platform/IAdsPlugin.h"

namespace ads {

// Hears the plugin, on the plugin's thread.
class IAdsListerner {
public:
    virtual ~IAdsListerner() = default;
    virtual void onAdReady() = 0;
    virtual void onAdError() = 0;
    virtual void onAdClosed() = 0;
};

// The bridge to a plugin that shows interstitial adverts without the mediator. Its operations bear the plugin's names,
// and throw std::logic_error before `initialize`.
class CustomAds : public core::AbstractSingleton<CustomAds> {
public:
    static constexpr std::string_view CLASS_ADS_MANAGER = "com.varnix.AdsManager";
    static constexpr std::string_view CLASS_ADS_LISTENER = "com.varnix.AdsManager$AdsStatusListener";

    static CustomAds& getInstance() { return Instance(); }
    static platform::Activity getActivity();

    static void initialize();
    static bool hasLoadedAd() { return Plugin().hasLoadedAd(); }
    static void cacheInterstitial() { Plugin().cacheInterstitial(); }
    static void cacheInterstitial(std::shared_ptr<IAdsListerner> listener);
    static void cacheAndShowInterstitial() { Plugin().cacheAndShowInterstitial(); }
    static void showInterstitial() { Plugin().showInterstitial(); }
    static void setAdsStatusListener(std::shared_ptr<IAdsListerner> listener);

    void setListener(std::shared_ptr<IAdsListerner> listener) { _adsListener = std::move(listener); }
    std::shared_ptr<IAdsListerner> getListener() const { return _adsListener; }

private:
    static platform::IAdsPlugin& Plugin();

    std::shared_ptr<IAdsListerner> _adsListener;
    bool initialized = false;
};

}  // namespace ads
