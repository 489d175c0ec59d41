#pragma once

#include <vector>

#include "contests/effects/DollEffectInfo.h"

namespace contests {

// The effects that ship with the game.
struct DollEffectsLocalSettings {
    std::vector<DollEffectInfo> dollEffectInfos;
};
BOOST_DESCRIBE_STRUCT(DollEffectsLocalSettings, (), (dollEffectInfos))

}  // namespace contests
