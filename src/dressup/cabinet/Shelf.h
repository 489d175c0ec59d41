#pragma once

#include "engine/scene/Component.h"

namespace dressup {

// One row of the cabinet: its back wall, posts and board. What stands on it is not its child.
class Shelf final : public engine::Component {
public:
    engine::Node& RectTransform() const { return GetNode(); }
};

}  // namespace dressup
