#pragma once

#include <memory>
#include <vector>

#include "ads/mediation/AdProviderKeysConfig.h"
#include "ads/providers/AdUnit.h"

namespace ads {

// A source of adverts, as the mediator sees it.
class IProvider {
public:
    using UnitList = std::vector<std::unique_ptr<IAdUnit>>;

    virtual ~IProvider() = default;

    virtual AdProvider ProviderType() const = 0;
    virtual bool IsInit() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual float WeightMultiplier() const { return 1; }
    virtual void Initialize() = 0;
    virtual const UnitList& Units() const = 0;
};

// An advert network. It is available while any of its units is, and so not before it has made them.
class Provider : public IProvider, public engine::Object {
public:
    bool IsInit() const override { return isInit; }
    bool IsAvailable() const override;
    const UnitList& Units() const override { return units; }

protected:
    // Whether the network's library is a part of this build.
    enum class IsDefineEnabled : bool { No, Yes };

    // Throws std::invalid_argument for a network that is not.
    Provider(AdProviderKey keys, int userAge, IsDefineEnabled enabled);

    virtual void CreateAdUnits() = 0;

    // A key of any other type throws, and leaves the units that came before it.
    template <class Interstitial, class Rewarded>
    void CreateUnitsOf() {
        for (const auto& [adType, key] : UnitKeys.units) {
            if (adType == AdType::Interstitial) {
                units.push_back(std::make_unique<Interstitial>(key));
            } else if (adType == AdType::Rewarded) {
                units.push_back(std::make_unique<Rewarded>(key));
            } else {
                throw std::out_of_range("No unit serves adType " + std::to_string(static_cast<int>(adType)));
            }
        }
    }

    bool isInit = false;
    const int UserAge;

private:
    UnitList units;
    const AdProviderKey UnitKeys;
};

// For a network that may fail to start: its Initialize calls this one, which has it try again after a while.
class ManualInitRestartProvider : public Provider {
public:
    void Initialize() override;

protected:
    ManualInitRestartProvider(AdProviderKey keys, int userAge, IsDefineEnabled enabled, float waitToLoadAdMediator)
        : Provider(std::move(keys), userAge, enabled), WaitToLoadAdMediator(waitToLoadAdMediator) {}

private:
    const float WaitToLoadAdMediator;
};

}  // namespace ads
