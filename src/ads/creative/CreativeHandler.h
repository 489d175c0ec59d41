#pragma once

#include "ads/creative/CrossPromoDownloader.h"
#include "core/utility/WeightedRandomList.h"

namespace ads {

// Deals the full-screen offers out of a bag, which is filled by weight whenever it runs empty. An app that has been
// installed meanwhile is left out of the next bag. The pictures begin to download as soon as the handler is made.
class CreativeHandler {
public:
    explicit CreativeHandler(CreativeOfferList offers);

    // Null when no offer is valid.
    std::shared_ptr<CrossPromoCreativeOffer> GetRandomCrossPromo();

private:
    void CheckRandomizeArrayElementsCount();
    void GetRandomizedOffers();
    void LoadCrossPromoImages() { _downloader.LoadCrossPromoImages(_offers); }

    CreativeOfferList _offers;
    core::WeightedRandomList<std::shared_ptr<CrossPromoCreativeOffer>> _randomList;
    CrossPromoDownloader _downloader;
};

}  // namespace ads
