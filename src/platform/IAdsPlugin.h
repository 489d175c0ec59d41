#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The app's activity, as the system knows it.
struct Activity {
    std::string name;
};

// A plugin that loads and shows interstitial adverts by itself, without the mediator.
class IAdsPlugin {
public:
    // Called on the plugin's thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onAdReady() = 0;
        virtual void onAdError() = 0;
        virtual void onAdClosed() = 0;
    };

    virtual ~IAdsPlugin() = default;

    virtual Activity currentActivity() = 0;
    virtual void initialize(std::string_view pluginClass, const Activity& activity) = 0;
    virtual void setAdListener(std::string_view listenerInterface, std::shared_ptr<Listener> listener) = 0;
    virtual bool hasLoadedAd() = 0;
    virtual void cacheInterstitial() = 0;
    virtual void cacheAndShowInterstitial() = 0;
    virtual void showInterstitial() = 0;
};

}  // namespace platform
