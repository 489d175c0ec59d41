#pragma once

#include "ads/creative/CrossPromoCreativeOffer.h"
#include "engine/async/Event.h"

namespace ads {

// A full-screen advert of our own.
class ICreative {
public:
    virtual ~ICreative() = default;
    virtual void Show() = 0;

    // Raised when it closes.
    engine::Event<> OnAdShow;
};

// A creative that is told what to advertise.
class ICreativeControllableFromAdMediator : public ICreative {
public:
    virtual void SetCrossPromoOffer(std::shared_ptr<CrossPromoCreativeOffer> offer) = 0;
};

}  // namespace ads
