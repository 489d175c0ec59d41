#pragma once

#include "engine/scene/Component.h"
#include "progression/tags/ItemTagInfo.h"

namespace progression {

// TODO
class TagView final : public engine::Component {
public:
    void Init(const ItemTagInfo& /*tag*/) {}
};

}  // namespace progression
