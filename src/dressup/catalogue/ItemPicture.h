#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace dressup {

// The miniature of an item, or of its first variation. Empty for a name that has no picture.
engine::Sprite SmallPictureOf(std::string_view itemName);

}  // namespace dressup
