#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace progression {

// TODO
struct ItemTagInfo {
    std::string tagId;
    engine::Sprite tagIcon;
};

}  // namespace progression
