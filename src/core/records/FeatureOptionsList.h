#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"
#include "engine/render/Sprite.h"

namespace core {

struct FeatureOption {
    std::string name;
    engine::Sprite sprite;
};
BOOST_DESCRIBE_STRUCT(FeatureOption, (), (name, sprite))

// The named pictures of one feature. The catalogue does not use it.
struct FeatureOptionsList {
    std::string featureId;
    std::vector<FeatureOption> list;
};
BOOST_DESCRIBE_STRUCT(FeatureOptionsList, (), (featureId, list))

}  // namespace core
