#pragma once

#include <string>

#include "engine/data/Describe.h"
#include "engine/render/Sprite.h"

namespace progression {

// A tag that items may carry, such as "sea", with its badge: the asset "tagInfo" of a tag's bundle.
struct ItemTagInfo {
    std::string tagId;
    engine::Sprite tagIcon;
};
BOOST_DESCRIBE_STRUCT(ItemTagInfo, (), (tagId, tagIcon))

}  // namespace progression
