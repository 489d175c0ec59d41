#include "core/behaviours/SceneObjectActivationChain.h"

namespace core {

void SceneObjectActivationChain::SetAllActive(bool value) const {
    for (const auto& follower : list) {
        if (follower) {
            follower->SetActive(value);
        }
    }
}

}  // namespace core
