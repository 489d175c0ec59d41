#pragma once

#include "progression/tags/TagView.h"

namespace progression {

// TODO
class ItemTagsManager {
public:
    // Null for an unknown tag.
    const ItemTagInfo* GetTagInfo(std::string_view /*tagId*/) const { return nullptr; }
    static engine::Ref<TagView> SpawnTag(engine::Ref<engine::Node> container) {
        return engine::Node::Create("TagView", std::move(container))->Add<TagView>();
    }
};

}  // namespace progression
