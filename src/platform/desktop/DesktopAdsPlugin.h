#pragma once

#include "platform/DeviceLog.h"
#include "platform/IAdsPlugin.h"

namespace platform {

// Notes its calls in the device log. It has no adverts, so whatever it is asked for ends in an error.
class DesktopAdsPlugin final : public IAdsPlugin {
public:
    Activity currentActivity() override { return {"desktop"}; }

    void initialize(std::string_view pluginClass, const Activity& /*activity*/) override {
        DeviceLog::Write("adsPlugin.initialize", engine::Json().Set("class", pluginClass));
    }

    void setAdListener(std::string_view listenerInterface, std::shared_ptr<Listener> value) override {
        DeviceLog::Write("adsPlugin.setAdListener", engine::Json().Set("interface", listenerInterface));
        listener = std::move(value);
    }

    bool hasLoadedAd() override {
        DeviceLog::Write("adsPlugin.hasLoadedAd");
        return false;
    }

    void cacheInterstitial() override { Fail("adsPlugin.cacheInterstitial"); }
    void cacheAndShowInterstitial() override { Fail("adsPlugin.cacheAndShowInterstitial"); }
    void showInterstitial() override { Fail("adsPlugin.showInterstitial"); }

private:
    void Fail(std::string_view call) const {
        DeviceLog::Write(call);
        if (listener) {
            listener->onAdError();
        }
    }

    std::shared_ptr<Listener> listener;
};

}  // namespace platform
