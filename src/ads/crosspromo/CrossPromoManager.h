#pragma once

#include "core/utility/AbstractSingleton.h"

namespace ads {

// TODO
class CrossPromoManager : public core::AbstractSingleton<CrossPromoManager> {
public:
    static int CabinetGridFrequency() { return 0; }
    int GetNextCrossPromoNumber() { return 0; }
};

}  // namespace ads
