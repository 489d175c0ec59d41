#pragma once

#include <string_view>

#include "ads/crosspromo/AppsCrossPromoConfig.h"
#include "core/utility/AbstractSingleton.h"

namespace ads {

// Keeps the offers for the cabinet's tiles and the contest, and deals them in a weighted random order. It has none
// until start-up has set its configuration.
class CrossPromoManager : public core::AbstractSingleton<CrossPromoManager> {
public:
    static void SetConfig(const CrossPromoOffersConfig& offersConfig);
    // A text that cannot be read counts as a configuration without offers.
    static void LoadConfig(std::string_view json);
    static void Randomize();

    // Draws a new list, of one entry when fewer than two offers are valid. With none, that entry is null.
    static const CrossPromoOfferList& GetRandomOffers(int offersCount);
    // The list that was drawn last, if it is long enough and still valid.
    static const CrossPromoOfferList& GetOffers(int offersCount);
    static CrossPromoOfferList GetAllValidOffers();
    static int ValidOfferCount();
    static bool HasOffers();

    // Null when there is none. The last two characters of a name stand for a store, and do not count.
    static std::shared_ptr<CrossPromoOffer> GetOfferWithPackageName(std::string_view PackageName);

    static int CabinetGridFrequency() { return Instance().cabinetGridFrequency; }
    static int ItemListFrequency() { return Instance().itemListFrequency; }

    const CrossPromoOfferList& Offers() const { return offers; }
    // The next index into the game manager's crossPromoOffers. The round begins with the second entry.
    int GetNextCrossPromoNumber();

private:
    CrossPromoOfferList offers;
    CrossPromoOfferList randomizedOffers;
    bool enabled = false;
    int cabinetGridFrequency = 0;
    int itemListFrequency = 0;
    int crossPromoShift = 0;
};

}  // namespace ads
