#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"
#include "engine/data/Json.h"

namespace core {

struct ItemTagInfo {
    std::string ID;  // The item's name.
    std::vector<std::string> tags;
};
BOOST_DESCRIBE_STRUCT(ItemTagInfo, (), (ID, tags))

// The server's document that gives catalogue items further tags.
struct ItemsTagsConfig {
    // An entry for each catalogue item, and many to spare.
    static constexpr engine::JsonLimits LIMITS{.bytes = 1 << 20, .entries = 10000};

    std::vector<ItemTagInfo> ItemsList;
};
BOOST_DESCRIBE_STRUCT(ItemsTagsConfig, (), (ItemsList))

}  // namespace core
