/*
 * Finds the named nodes when bound, then switches them on and off as this component is enabled and
 * disabled.
 */
#include "core/behaviours/SceneObjectActivationChain.h"

#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(SceneObjectActivationChain);

void SceneObjectActivationChain::Configure(engine::Settings& settings) {
    settings.Read("list", names);
}

void SceneObjectActivationChain::OnBind() {
    for (const std::string& name : names) {
        list.push_back(GetNode().Parent()->Require(name));
    }
}

void SceneObjectActivationChain::SetAllActive(bool value) const {
    for (const auto& follower : list) {
        // An empty reference is passed over, and the rest still get the value.
        if (follower) {
            follower->SetActive(value);
        }
    }
}

}  // namespace core
