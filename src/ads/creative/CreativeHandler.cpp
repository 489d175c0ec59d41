/*
 * Draws offers from a list that shrinks with each draw and is rebuilt from the valid offers once
 * it is empty.
 */
#include "ads/creative/CreativeHandler.h"

#include "ads/crosspromo/OfferDraw.h"

namespace ads {

CreativeHandler::CreativeHandler(CreativeOfferList offers) : _offers(std::move(offers)) {
    LoadCrossPromoImages();
    GetRandomizedOffers();
}

std::shared_ptr<CrossPromoCreativeOffer> CreativeHandler::GetRandomCrossPromo() {
    auto offer = _randomList.GetRandom().value_or(nullptr);
    if (offer) {
        // Removed so that this entry is not dealt again from the same bag.
        _randomList.erase(std::ranges::find(_randomList, offer));
    }
    // Refills right after the last entry is dealt, so validity is checked then and not at the next
    // draw.
    CheckRandomizeArrayElementsCount();
    return offer;
}

void CreativeHandler::CheckRandomizeArrayElementsCount() {
    if (_randomList.empty()) {
        GetRandomizedOffers();
    }
}

void CreativeHandler::GetRandomizedOffers() {
    const auto pool = ValidOffers(_offers);
    const CreativeOfferList bag = DrawOffers(pool, static_cast<int>(pool.size()), &CrossPromoCreativeOffer::Name);
    _randomList.assign(bag.begin(), bag.end());
}

}  // namespace ads
