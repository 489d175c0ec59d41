#pragma once

#include "engine/scene/Component.h"

namespace progression {

// TODO
class ShowDeliveriesButton final : public engine::Component {
public:
    void UpdateButton() {}
};

}  // namespace progression
