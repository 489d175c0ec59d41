/*
 * Sets up the second attribution service in a fixed order: the key goes in first, the service's
 * own device id becomes the customer id, and Start comes after the other settings.
 */
#include "ads/attribution/AppsFlyerController.h"

#include "core/configuration/ApplicationSettingsObject.h"
#include "platform/IAttribution.h"
#include "platform/Services.h"

namespace ads {

ENGINE_COMPONENT(AppsFlyerController);

void AppsFlyerController::Init() {
    auto& service = platform::Services::Get<platform::ISecondAttribution>();
    service.Initialize(core::BuildSettings().appsFlyerDevKey, "");
    const std::string deviceId = service.DeviceId();
    service.SetDebug(false);
    service.SetConsentDataCollection(true);
    service.SetCustomerUserId(deviceId);
    service.Start();
}

}  // namespace ads
