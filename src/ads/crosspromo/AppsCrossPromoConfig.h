#pragma once

#include "ads/creative/CrossPromoCreativeOffer.h"
#include "ads/crosspromo/CrossPromoOffer.h"
#include "engine/data/Json.h"

namespace ads {

// A full-screen offer, shown to those who do not have its app.
struct ProjectCrossPromoCreativeOffer final : CrossPromoCreativeOffer {
    bool IsValid() const override;
};
BOOST_DESCRIBE_STRUCT(ProjectCrossPromoCreativeOffer, (CrossPromoCreativeOffer), ())

// The offers as the reporting service sends them.
struct AppsCrossPromoConfig {
    static constexpr engine::JsonLimits LIMITS{.bytes = 256 << 10, .entries = 1000};

    CrossPromoOfferList ItemsList;
    std::vector<std::shared_ptr<ProjectCrossPromoCreativeOffer>> FullScreenItemsList;
    CrossPromoOfferList AdditionalItems;

    // Drops the entries that were null.
    void OnAfterDeserialize();
};
BOOST_DESCRIBE_STRUCT(AppsCrossPromoConfig, (), (ItemsList, FullScreenItemsList, AdditionalItems))

// The offers for tiles, and how far apart the tiles stand.
struct CrossPromoOffersConfig {
    static constexpr engine::JsonLimits LIMITS{.bytes = 256 << 10, .entries = 1000};

    CrossPromoOfferList ItemsList;
    bool Enabled = false;
    int CabinetGridFrequency = 4;
    int ItemListFrequency = 4;

    // Keeps the offers that are meant for this platform.
    void OnAfterDeserialize();
};
BOOST_DESCRIBE_STRUCT(CrossPromoOffersConfig, (), (ItemsList, Enabled, CabinetGridFrequency, ItemListFrequency))

class CrossPromoCreativeConfig {
public:
    const auto& CrossPromoOffers() const { return crossPromoOffers; }

private:
    std::vector<std::shared_ptr<ProjectCrossPromoCreativeOffer>> crossPromoOffers;
    BOOST_DESCRIBE_CLASS(CrossPromoCreativeConfig, (), (), (), (crossPromoOffers))
};

}  // namespace ads
