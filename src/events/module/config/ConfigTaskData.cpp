/*
 * Prepares the reward lists of an event document, dropping negative quantities, turning mode names
 * into view modes, filtering by mode and adding up quantities by item.
 */
#include "events/module/config/ConfigTaskData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/Math.h"

namespace events {

ItemViewMode RewardData::ViewMode() const {
    if (Mode == "sprite_small") return ItemViewMode::SpriteSmall;
    if (Mode == "sprite_big") return ItemViewMode::SpriteBig;
    if (Mode == "spine_big") return ItemViewMode::SpineBig;
    throw std::logic_error("No reward is shown in the mode " + Mode);
}

void TaskStageData::OnAfterDeserialize() {
    std::erase_if(Rewards, [](const RewardData& reward) { return reward.Quantity < 0; });
}

std::vector<RewardData> RewardsWithMode(const std::vector<RewardData>& rewards, ItemViewMode mode) {
    std::vector<RewardData> chosen = rewards;
    // ViewMode throws on an unknown mode, so one such reward fails the call whichever mode was
    // asked for.
    std::erase_if(chosen, [mode](const RewardData& reward) { return reward.ViewMode() != mode; });
    return chosen;
}

std::vector<RewardData> SummedByItem(const std::vector<RewardData>& rewards) {
    std::vector<RewardData> totals;
    for (const RewardData& reward : rewards) {
        const auto total = std::ranges::find(totals, reward.ItemId, &RewardData::ItemId);
        if (total == totals.end()) {
            totals.push_back(reward);
        } else {
            // Added as doubles, since two int quantities can overflow. Coin 5, diamond 1, coin 7
            // gives coin 12, diamond 1.
            total->Quantity = engine::TruncateToInt(static_cast<double>(total->Quantity) + reward.Quantity);
        }
    }
    return totals;
}

}  // namespace events
