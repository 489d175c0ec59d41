/*
 * Puts a sprite on the node's UI image and on its sprite renderer, whichever of them it has, so
 * one component serves both kinds of picture.
 */
#include "core/behaviours/ReskinSprite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"

namespace core {

ENGINE_COMPONENT(ReskinSprite);

void ReskinSprite::Configure(engine::Settings& settings) {
    settings.Read("spriteName", spriteName);
}

void ReskinSprite::SetSprite(const engine::Sprite& sprite) {
    if (const auto image = GetNode().Get<engine::Image>()) {
        image->SetSprite(sprite);
    }
    if (const auto renderer = GetNode().Get<engine::SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    }
}

}  // namespace core
