#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"

namespace core {

struct ItemTagInfo {
    std::string ID;  // The item's name.
    std::vector<std::string> tags;
};
BOOST_DESCRIBE_STRUCT(ItemTagInfo, (), (ID, tags))

// The server's document that gives catalogue items further tags.
struct ItemsTagsConfig {
    std::vector<ItemTagInfo> ItemsList;
};
BOOST_DESCRIBE_STRUCT(ItemsTagsConfig, (), (ItemsList))

}  // namespace core
