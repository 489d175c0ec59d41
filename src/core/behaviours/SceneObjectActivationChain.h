#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace core {

// Shows and hides other nodes together with its own.
//
// Layout: "list", the names of those nodes, which lie below this node's parent.
class SceneObjectActivationChain final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> list;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnEnable() override { SetAllActive(true); }
    void OnDisable() override { SetAllActive(false); }
    void SetAllActive(bool value) const;

    std::vector<std::string> names;
};

}  // namespace core
