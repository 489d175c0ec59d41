#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace core {

// Shows and hides other nodes together with its own.
class SceneObjectActivationChain final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> list;

private:
    void OnEnable() override { SetAllActive(true); }
    void OnDisable() override { SetAllActive(false); }
    void SetAllActive(bool value) const;
};

}  // namespace core
