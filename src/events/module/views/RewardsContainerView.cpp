/*
 * Fills a list with one item for each reward, showing its icon and quantity. The three Init forms
 * differ only in where an icon comes from: each wraps its source in a function from item id to
 * sprite and passes it to Fill. Fill leaves the reuse, creation and hiding of items to
 * PrefabInstantietor, so the node "items" needs a first child with a Prefab.
 */
#include "events/module/views/RewardsContainerView.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/module/views/PrefabInstantietor.h"

namespace events {

ENGINE_COMPONENT(RewardItemView);
ENGINE_COMPONENT(RewardsContainerView);

void RewardItemView::OnBind() {
    icon = Require<engine::Image>("icon");
    label = Require<engine::Text>("label");
}

void RewardItemView::SetIconSprite(const engine::Sprite& sprite) {
    icon->SetSprite(sprite);
}

void RewardItemView::SetItemQuantity(std::string text) {
    label->SetText(std::move(text));
}

void RewardsContainerView::OnBind() {
    rewardsContainer = Require("items");
}

void RewardsContainerView::Init(const std::vector<RewardData>& rewards, Connector& connector) {
    Fill(rewards, [&connector](const std::string& id) { return connector.GetSpriteForItem(id); });
}

void RewardsContainerView::Init(const std::vector<RewardData>& rewards,
                                const std::map<std::string, engine::Sprite>& sprites) {
    // An id missing from the map gives an empty sprite, where at() alone would throw.
    Fill(rewards,
         [&sprites](const std::string& id) { return sprites.contains(id) ? sprites.at(id) : engine::Sprite(); });
}

void RewardsContainerView::Init(const std::vector<RewardData>& rewards, const engine::SpriteAtlas& atlas) {
    Fill(rewards, [&atlas](const std::string& id) { return atlas.GetSprite(id); });
}

// The icon function is used only during this call, so the callers' lambdas may capture their
// sources by reference.
void RewardsContainerView::Fill(const std::vector<RewardData>& rewards,
                                const std::function<engine::Sprite(const std::string&)>& iconOf) {
    // Taking two arguments picks the form without isNew: new and reused items are treated alike,
    // as name, icon and quantity are all overwritten. A quantity of 250 shows as "250".
    const auto show = [&iconOf](RewardItemView& item, const RewardData& reward) {
        item.GetNode().SetName(reward.ItemId);
        item.SetIconSprite(iconOf(reward.ItemId));
        item.SetItemQuantity(std::to_string(reward.Quantity));
    };
    PrefabInstantietor<RewardItemView>::InstantiateCollection(rewards, *rewardsContainer, show);
}

}  // namespace events
