#pragma once

#include <string>
#include <vector>

#include "core/web/AssetBundleInfo.h"
#include "engine/async/Routine.h"
#include "engine/data/Json.h"

namespace progression {

// The server's list of tags, one bundle to each.
struct ItemTagsConfig {
    static constexpr engine::JsonLimits LIMITS{.bytes = 64 << 10, .entries = 1000};

    std::vector<core::AssetBundleInfo> tagBundles;
};
BOOST_DESCRIBE_STRUCT(ItemTagsConfig, (), (tagBundles))

// Fills the game's ItemTagsManager at start-up. Whatever fails is logged and left out, so the loading always ends.
class ItemTagsLoader final : public engine::Object {
public:
    engine::Routine LoadTags(std::string configUrl);
    engine::Routine LoadTagBundle(core::AssetBundleInfo entry);

private:
    engine::Task<ItemTagsConfig> LoadConfig(std::string configUrl);
};

}  // namespace progression
