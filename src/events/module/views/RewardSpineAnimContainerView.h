#pragma once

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
// Layout: "skeletonDefaultMaterial".
class RewardSpineAnimContainerView final : public engine::Component {
public:
    void Init(const RewardData& reward, Connector& connector);
    void Clear();

private:
    void Configure(engine::Settings& settings) override;
    void OnDisable() override { Clear(); }

    engine::Material skeletonDefaultMaterial;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
};

}  // namespace events
