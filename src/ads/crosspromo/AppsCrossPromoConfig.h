#pragma once

#include "engine/data/Describe.h"

namespace ads {

// TODO
struct CrossPromoOffer {};
BOOST_DESCRIBE_STRUCT(CrossPromoOffer, (), ())

struct CrossPromoCreativeOffer {};
BOOST_DESCRIBE_STRUCT(CrossPromoCreativeOffer, (), ())

struct AppsCrossPromoConfig {
    std::vector<std::shared_ptr<CrossPromoOffer>> ItemsList;
    std::vector<CrossPromoCreativeOffer> FullScreenItemsList;
};
BOOST_DESCRIBE_STRUCT(AppsCrossPromoConfig, (), (ItemsList, FullScreenItemsList))

struct CrossPromoOffersConfig {
    std::vector<std::shared_ptr<CrossPromoOffer>> ItemsList;
    bool Enabled = false;
    int CabinetGridFrequency = 4;
    int ItemListFrequency = 4;
};

}  // namespace ads
