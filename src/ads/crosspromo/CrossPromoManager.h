#pragma once

#include "ads/crosspromo/AppsCrossPromoConfig.h"
#include "core/utility/AbstractSingleton.h"

namespace ads {

// TODO
class CrossPromoManager : public core::AbstractSingleton<CrossPromoManager> {
public:
    void SetConfig(const CrossPromoOffersConfig& /*config*/) {}
    void Randomize() {}
    std::vector<std::shared_ptr<CrossPromoOffer>> GetRandomOffers(int /*count*/) { return {}; }
    bool HasOffers() const { return false; }
    static int CabinetGridFrequency() { return 0; }
    int GetNextCrossPromoNumber() { return 0; }
};

}  // namespace ads
