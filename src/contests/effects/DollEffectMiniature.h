#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

namespace contests {

class DollEffectsManager;

// Shows the icon of a doll's effect in its node's image, and follows every change while it is enabled.
//
// Layout: "spriteNone", which stands for no effect.
class DollEffectMiniature final : public engine::Component {
public:
    void SetEffectMiniature(const std::string& effectId);
    void SetSprite(const engine::Sprite& sprite);

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Image> image;
    engine::Sprite spriteNone;
    engine::Ref<DollEffectsManager> manager;
};

}  // namespace contests
