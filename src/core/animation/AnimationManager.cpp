/*
 * Keeps the running animations in one list and works through it at each update. An update drops
 * entries whose node is gone, advances or resets the rest, then drops those that are done.
 */
#include "core/animation/AnimationManager.h"

#include <algorithm>

#include "engine/data/Lists.h"

namespace core {

ENGINE_COMPONENT(AnimationManager);

void AnimationManager::Add(std::shared_ptr<AnimationObject> animation) {
    if (!engine::Holds(list, animation)) {
        animation->Begin();
        list.push_back(std::move(animation));
    }
}

void AnimationManager::OnUpdate() {
    // Has to come first, as the code below dereferences animatedObject unchecked.
    std::erase_if(list, [](const auto& animation) { return !animation->animatedObject; });
    for (const auto& animation : list) {
        if (animation->animatedObject->ActiveSelf()) {
            animation->Advance();
        } else if (animation->resetIfInactive) {
            animation->Reset();
        }
    }
    // With both inactive flags set, an animation was reset above before it leaves here.
    std::erase_if(list, [](const auto& animation) {
        return animation->finished || (animation->removeIfInactive && !animation->animatedObject->ActiveSelf());
    });
}

}  // namespace core
