#pragma once

#include "ads/providers/Provider.h"

namespace ads {

// A second advert network, which this build does not carry: making its provider throws.
class YandexProvider final : public Provider {
public:
    YandexProvider(AdProviderKey keys, int userAge) : Provider(std::move(keys), userAge, IsDefineEnabled::No) {}

    AdProvider ProviderType() const override { return AdProvider::Yandex; }
    void Initialize() override { CreateAdUnits(); }

private:
    template <AdType TYPE>
    class AbsentUnit final : public LimitedRetryAdUnit {
    public:
        explicit AbsentUnit(std::string key) : LimitedRetryAdUnit(std::move(key)) {}

        AdType Type() const override { return TYPE; }
        // This network is not in the build, so its units refuse to show; the mediator never asks them to.
        void InstantShowAd() override { throw std::logic_error("This network is not in the build"); }
        void LoadAd() override {}
        void ShowAd() override {}
    };
    using InterstitialUnit = AbsentUnit<AdType::Interstitial>;
    using RewardedUnit = AbsentUnit<AdType::Rewarded>;

    void CreateAdUnits() override { CreateUnitsOf<InterstitialUnit, RewardedUnit>(); }
};

}  // namespace ads
