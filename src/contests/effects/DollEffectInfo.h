#pragma once

#include <string>

#include "core/records/FeatureItem.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/Sprite.h"

namespace contests {

// One animated effect that a doll can carry. It is drawn for a square of 900 art pixels around its origin, which is
// the square of her preview picture: over a picture of 600 canvas units it needs no scaling.
struct DollEffectInfo {
    std::string id;  // Becomes part of an item's name, so it holds no "_".
    engine::SkeletonData spineAnimation;
    engine::Sprite miniatureIcon;
    core::FeatureItemAccessType itemAccessType = core::FeatureItemAccessType::NonConsumablePurchase;
};
BOOST_DESCRIBE_STRUCT(DollEffectInfo, (), (id, spineAnimation, miniatureIcon, itemAccessType))

}  // namespace contests
