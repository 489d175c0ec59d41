#include "core/records/ContestData.h"

namespace core {

const ContestantsRangeGroup* ContestData::GroupOf(int place) const {
    const auto next = std::ranges::upper_bound(contestantsRangeGroups, place, {}, &ContestantsRangeGroup::startPlace);
    return next == contestantsRangeGroups.begin() ? nullptr : &*std::prev(next);
}

void ContestData::OnAfterDeserialize() {
    pairNumberInCycle = std::max(pairNumberInCycle, 1);
    std::ranges::stable_sort(contestantsRangeGroups, {}, &ContestantsRangeGroup::startPlace);
}

}  // namespace core
