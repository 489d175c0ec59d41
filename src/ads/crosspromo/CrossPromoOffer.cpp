/*
 * Both halves rest on the package name: an installed package rules an offer out, and an offer
 * followed without a link launches or installs that package.
 */
#include "ads/crosspromo/CrossPromoOffer.h"

#include "core/device/NativeDevice.h"
#include "platform/ILinks.h"
#include "platform/Services.h"

namespace ads {

bool CrossPromoOffer::IsValid() const {
    return !core::NativeDevice::IsPackageInstalled(PackageName);
}

void OpenOffer(const std::string& url, const std::string& packageName, const std::string& payload) {
    if (url.empty()) {
        core::NativeDevice::LaunchOrInstallPackage(packageName, payload);
    } else {
        platform::Services::Get<platform::ILinks>().Open(url);
    }
}

}  // namespace ads
