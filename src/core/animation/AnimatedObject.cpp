/*
 * Shows a strip of pictures for lifeTime seconds. Run hands the image its sprite and material,
 * shows the node and schedules the call that hides it again. currentAnimation holds that pending
 * call, which OnDisable cancels when the node is hidden early.
 */
#include "core/animation/AnimatedObject.h"

#include "engine/async/Time.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(AnimatedObject);

void AnimatedObject::Configure(engine::Settings& settings) {
    settings.Read("texture", texture);
    settings.Read("frames", frames);
    settings.Read("speed", speed);
    settings.Read("lifeTime", lifeTime);
}

void AnimatedObject::OnBind() {
    image = GetNode().GetInChildren<engine::Image>();
}

void AnimatedObject::Run() {
    engine::Material material;
    material.sheet = engine::SpriteSheet{frames, 1, speed, engine::Time::SinceStart()};
    image->SetSprite(texture);
    image->SetMaterial(material);
    SetActive(true);
    // A second run starts the strip again, and ends with the first.
    if (!currentAnimation.IsRunning()) {
        currentAnimation = engine::CallAfter(this, lifeTime, [this] { SetActive(false); });
    }
}

void AnimatedObject::OnDisable() {
    if (currentAnimation.IsRunning()) {
        // Left pending, the old call would cut a later run short, since Run schedules none while
        // one is waiting.
        currentAnimation.Stop();
        SetActive(false);
    }
}

}  // namespace core
