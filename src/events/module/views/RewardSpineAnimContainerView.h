#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "events/module/IExternalConnectorGameEventModule.h"

namespace engine {
class SkeletonAnimation;
}

namespace events {

struct RewardData;

// The place of one big animated reward. It empties itself when it is hidden.
//
// What the layout puts inside the place is what the animation plays around, such as a figure for an effect that is
// made to surround a doll. It shows only while an animation plays, so that an empty place stays empty.
//
// Layout: "skeletonDefaultMaterial".
class RewardSpineAnimContainerView final : public engine::Component {
public:
    void Init(const RewardData& reward, Connector& connector);
    void Clear();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override { Clear(); }
    void OnDisable() override { Clear(); }
    void ShowStand(bool shown) const;

    engine::Material skeletonDefaultMaterial;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    std::vector<engine::Ref<engine::Node>> stand;
};

}  // namespace events
