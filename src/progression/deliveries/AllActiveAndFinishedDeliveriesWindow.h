#pragma once

#include "engine/scene/Component.h"

namespace progression {

// TODO
class AllActiveAndFinishedDeliveriesWindow final : public engine::Component {
public:
    void Show() {}
};

}  // namespace progression
