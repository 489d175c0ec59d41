#pragma once

#include <memory>
#include <vector>

#include "core/utility/WeightedRandomList.h"

namespace ads {

template <class Offer>
core::WeightedRandomList<std::shared_ptr<Offer>> ValidOffers(const std::vector<std::shared_ptr<Offer>>& offers) {
    core::WeightedRandomList<std::shared_ptr<Offer>> valid;
    std::ranges::copy_if(offers, std::back_inserter(valid), &Offer::IsValid);
    return valid;
}

// Draws that many offers by weight, trying not to follow one with another of the same `identity`. An empty pool gives
// nulls.
template <class Offer>
std::vector<std::shared_ptr<Offer>> DrawOffers(const core::WeightedRandomList<std::shared_ptr<Offer>>& pool, int count,
                                               std::string Offer::* identity) {
    constexpr int MAX_REDRAWS = 20;
    std::vector<std::shared_ptr<Offer>> drawn;
    const auto repeats = [&](const std::shared_ptr<Offer>& offer) {
        return offer && !drawn.empty() && (*offer).*identity == (*drawn.back()).*identity;
    };
    while (std::ssize(drawn) < count) {
        std::shared_ptr<Offer> offer = pool.GetRandom().value_or(nullptr);
        for (int redraws = 0; redraws < MAX_REDRAWS && repeats(offer); ++redraws) {
            offer = pool.GetRandom().value_or(nullptr);
        }
        drawn.push_back(std::move(offer));
    }
    return drawn;
}

}  // namespace ads
