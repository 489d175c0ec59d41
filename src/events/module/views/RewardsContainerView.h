#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"
#include "events/module/IExternalConnectorGameEventModule.h"
#include "events/module/config/ConfigTaskData.h"

namespace engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace events {

// One small reward: an "icon" over a "label".
class RewardItemView final : public engine::Component {
public:
    void SetIconSprite(const engine::Sprite& sprite);
    void SetItemQuantity(std::string text);

private:
    void OnBind() override;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
};

// A list of small rewards, which are the children of its node "items".
class RewardsContainerView final : public engine::Component {
public:
    void Init(const std::vector<RewardData>& rewards, Connector& connector);
    void Init(const std::vector<RewardData>& rewards, const std::map<std::string, engine::Sprite>& sprites);
    void Init(const std::vector<RewardData>& rewards, const engine::SpriteAtlas& atlas);

private:
    void OnBind() override;
    void Fill(const std::vector<RewardData>& rewards, const std::function<engine::Sprite(const std::string&)>& iconOf);

    engine::Ref<engine::Node> rewardsContainer;
};

}  // namespace events
