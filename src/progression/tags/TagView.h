#pragma once

#include "engine/scene/Component.h"
#include "progression/tags/ItemTagInfo.h"

namespace engine {
class Image;
}

namespace progression {

// The badge on a tile or a button whose item has a wanted tag. ItemTagsManager::SpawnTag makes one.
class TagView final : public engine::Component {
public:
    void Init(const ItemTagInfo& tag);

private:
    void OnBind() override;

    engine::Ref<engine::Image> image;
    ItemTagInfo _tagInfo;
};

}  // namespace progression
