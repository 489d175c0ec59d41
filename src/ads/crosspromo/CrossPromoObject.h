#pragma once

#include <memory>

#include "dressup/cabinet/ShelfObject.h"

namespace ads {

struct CrossPromoOffer;

// TODO
class CrossPromoObject final : public dressup::ShelfObject {
public:
    void Prepare(std::shared_ptr<CrossPromoOffer> /*offerData*/) {}
};

}  // namespace ads
