/*
 * Stops the node's animation whenever the node is enabled, and plays it after the delay.
 */
#include "core/behaviours/DelayAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(DelayAnimation);

void DelayAnimation::Configure(engine::Settings& settings) {
    settings.Read("delay", delay);
}

void DelayAnimation::OnEnable() {
    const auto animation = Require<engine::Animation>();
    animation->Stop();
    // Tied to the enabled state, so hiding the node early drops the call.
    engine::CallAfter(engine::Owner::WhileEnabled(this), delay, [animation] { animation->Play(); });
}

}  // namespace core
