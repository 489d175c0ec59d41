/*
 * Tidies offer lists after they are read from a document, and treats an offer as valid while its
 * app is not installed.
 */
#include "ads/crosspromo/AppsCrossPromoConfig.h"

#include "core/device/NativeDevice.h"
#include "platform/ISystemInfo.h"
#include "platform/Services.h"

namespace ads {

bool ProjectCrossPromoCreativeOffer::IsValid() const {
    return !core::NativeDevice::IsPackageInstalled(PackageName);
}

void AppsCrossPromoConfig::OnAfterDeserialize() {
    std::erase(ItemsList, nullptr);
    std::erase(FullScreenItemsList, nullptr);
    std::erase(AdditionalItems, nullptr);
}

void CrossPromoOffersConfig::OnAfterDeserialize() {
    const std::string running = platform::Services::Get<platform::ISystemInfo>().PlatformName();
    // Null is tested first because the rest reads the offer. An empty Platform fits everywhere,
    // while any other text must equal the running platform's name exactly.
    std::erase_if(ItemsList, [&running](const auto& offer) {
        return !offer || (!offer->Platform.empty() && offer->Platform != running);
    });
}

}  // namespace ads
