#pragma once

#include "ads/providers/Provider.h"
#include "platform/IAdNetwork.h"

namespace ads {

// What the network may show to a player of that age.
platform::AdRequestConfiguration RequestConfigurationFor(int userAge);

// The platform's advert network. It has no units until the network has reported its start.
class AdMobProvider final : public Provider {
public:
    AdMobProvider(AdProviderKey keys, int userAge) : Provider(std::move(keys), userAge, IsDefineEnabled::Yes) {}

    AdProvider ProviderType() const override { return AdProvider::GoogleAdMob; }
    void Initialize() override;

private:
    void OnInit();
    void CreateAdUnits() override;
};

}  // namespace ads
