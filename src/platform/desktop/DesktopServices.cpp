/*
 * Fills the service registry with the desktop's implementations and empties it again. The options
 * decide what each one gets: unattended play opens the device log, keeps the browser shut, asks
 * for no consent and falls back to English. Files that the services keep, such as the consent and
 * the device id, are placed in the home folder. The toast event lives outside the registry and is
 * cleared on its own.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/data/Files.h"
#include "platform/DeviceLog.h"
#include "platform/IOnlineServices.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAdNetwork.h"
#include "platform/desktop/DesktopAdsPlugin.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopConsentPlatform.h"
#include "platform/desktop/DesktopDeviceSupport.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopSystemInfo.h"

namespace platform {
namespace {

// The desktop game has no account, so there is nothing to wait for.
class DesktopOnlineServices final : public IOnlineServices {
public:
    engine::Routine Initialize(std::string environmentName) override {
        DeviceLog::Write("online.initialize", engine::Json().Set("environment", environmentName));
        co_return;
    }
};

std::string InHome(std::string_view name) {
    return engine::Files::Join(engine::Files::Home(), name);
}

// Consent is needed only in attended play, and only if LANG is set to a locale that the consent
// platform lists. Without LANG the answer is no.
bool NeedsConsent(const DesktopOptions& options) {
    const char* locale = std::getenv("LANG");
    return !options.unattended && locale != nullptr && DesktopConsentPlatform::IsRequiredIn(locale);
}

}  // namespace

void InstallDesktopServices(const DesktopOptions& options) {
    // The log has to be open before the services are made, because the constructor of
    // DesktopNotifications may already write to it.
    if (options.unattended) {
        DeviceLog::Open(InHome("device.log"));
    }
    // A language given in the options wins, even in unattended play. In attended play an empty one
    // is passed on as it is, and DesktopSystemInfo then asks the desktop.
    const std::string language = options.language.empty() && options.unattended ? "English" : options.language;
    Services::Set<IAdNetwork>(std::make_shared<DesktopAdNetwork>());
    Services::Set<IAdsPlugin>(std::make_shared<DesktopAdsPlugin>());
    Services::Set<IFirstAttribution>(std::make_shared<DesktopFirstAttribution>());
    Services::Set<ISecondAttribution>(std::make_shared<DesktopSecondAttribution>());
    Services::Set<IConsentPlatform>(std::make_shared<DesktopConsentPlatform>(InHome("consent"), NeedsConsent(options)));
    Services::Set<IDeviceSupport>(std::make_shared<DesktopDeviceSupport>(options));
    Services::Set<ILinks>(std::make_shared<DesktopLinks>(!options.unattended));
    Services::Set<INotifications>(std::make_shared<DesktopNotifications>(InHome("notifications.json")));
    Services::Set<IOnlineServices>(std::make_shared<DesktopOnlineServices>());
    Services::Set<ISystemInfo>(std::make_shared<DesktopSystemInfo>(InHome("device-id"), language));
}

void RemoveDesktopServices() {
    Services::Reset();
    DeviceLog::Close();
    OnDesktopToast().Clear();
}

// The event is created at the first call and shared by all callers, so subscribing needs no
// installed services.
engine::Event<const Toast&>& OnDesktopToast() {
    static engine::Event<const Toast&> event;
    return event;
}

}  // namespace platform
