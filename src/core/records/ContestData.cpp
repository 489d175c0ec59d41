/*
 * Finds the prize group for a place and brings loaded contest rules into range.
 */
#include "core/records/ContestData.h"

#include <algorithm>

namespace core {

const ContestantsRangeGroup* ContestData::GroupOf(int place) const {
    // With starts 1, 4 and 11, place 5 stops at 11 and steps back to 4; place 0 stops at the
    // beginning.
    const auto next = std::ranges::upper_bound(contestantsRangeGroups, place, {}, &ContestantsRangeGroup::startPlace);
    return next == contestantsRangeGroups.begin() ? nullptr : &*std::prev(next);
}

void RewardData::OnAfterDeserialize() {
    coins = std::max(coins, 0);
    diamonds = std::max(diamonds, 0);
}

void ContestData::OnAfterDeserialize() {
    pairNumberInCycle = std::max(pairNumberInCycle, 1);
    for (int* amount : {&takePartPrice, &takePartPriceWithEffect, &dislikeCost, &likeWorth}) {
        *amount = std::max(*amount, 0);
    }
    // GroupOf's binary search needs this order. Of groups with equal starts, the one listed last
    // wins.
    std::ranges::stable_sort(contestantsRangeGroups, {}, &ContestantsRangeGroup::startPlace);
}

}  // namespace core
