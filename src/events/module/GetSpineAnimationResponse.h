#pragma once

#include <optional>
#include <string>

#include "engine/data/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SkeletonData.h"

namespace events {

// How to show a reward as a looping animation. Without data, nothing is shown.
struct GetSpineAnimationResponse {
    GetSpineAnimationResponse(engine::SkeletonData data, std::string name, float scale, engine::Vec2 offset,
                              std::optional<engine::Material> material = {})
        : dataAsset(std::move(data)),
          animationName(std::move(name)),
          animationScale(scale),
          animationOffset(offset),
          skeletonGraphicMaterial(material) {}

    bool HasSkeletonGraphicMaterialOverride() const { return skeletonGraphicMaterial.has_value(); }

    engine::SkeletonData dataAsset;
    std::string animationName;
    float animationScale;
    engine::Vec2 animationOffset;  // Before scaling.
    std::optional<engine::Material> skeletonGraphicMaterial;
};

}  // namespace events
