#pragma once

#include "engine/render/SkeletonData.h"
#include "engine/render/Sprite.h"

namespace contests {

// TODO
struct DollEffectInfo {
    engine::Sprite miniatureIcon;
    engine::SkeletonData spineAnimation;
};

}  // namespace contests
