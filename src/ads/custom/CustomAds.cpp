/*
 * Forwards calls to the adverts plugin and the plugin's reports back to one listener. initialize
 * must come first, since Plugin() throws until it has run. Reports arrive at an AdsCallback, which
 * looks up the current listener each time.
 */
#include "ads/custom/CustomAds.h"

#include "platform/Services.h"

namespace ads {
namespace {

using platform::IAdsPlugin;
using platform::Services;

// Passes the plugin's calls on to the game's listener, if there is one.
class AdsCallback final : public IAdsPlugin::Listener {
public:
    void onAdReady() override { Pass(&IAdsListerner::onAdReady); }
    void onAdError() override { Pass(&IAdsListerner::onAdError); }
    void onAdClosed() override { Pass(&IAdsListerner::onAdClosed); }

private:
    static void Pass(void (IAdsListerner::*call)()) {
        if (const auto listener = CustomAds::getInstance().getListener()) {
            std::invoke(call, listener);
        }
    }
};

}  // namespace

platform::Activity CustomAds::getActivity() {
    // Asks the service directly, because initialize needs the activity before the flag is set,
    // when Plugin() would still throw.
    return Services::Get<IAdsPlugin>().currentActivity();
}

void CustomAds::initialize() {
    Services::Get<IAdsPlugin>().initialize(CLASS_ADS_MANAGER, getActivity());
    // Set last, so that if the plugin's own start throws, Plugin() goes on refusing.
    Instance().initialized = true;
}

void CustomAds::cacheInterstitial(std::shared_ptr<IAdsListerner> listener) {
    setAdsStatusListener(std::move(listener));
    cacheInterstitial();
}

void CustomAds::setAdsStatusListener(std::shared_ptr<IAdsListerner> listener) {
    // Stored before the plugin gets its callback, so that an immediate report finds it.
    Instance().setListener(std::move(listener));
    Plugin().setAdListener(CLASS_ADS_LISTENER, std::make_shared<AdsCallback>());
}

IAdsPlugin& CustomAds::Plugin() {
    if (!Instance().initialized) {
        throw std::logic_error("CustomAds is not initialized");
    }
    return Services::Get<IAdsPlugin>();
}

}  // namespace ads
