/*
 * Looks up sprites by node name, so the atlas must be loaded before such a node is enabled.
 */
#include "salon/assets/SpriteRequester.h"

#include "salon/assets/TexturesHandler.h"

namespace salon {

ENGINE_COMPONENT(ImageSpriteRequester);
ENGINE_COMPONENT(SpriteRendererSpriteRequester);

void ShowOwnSprite(engine::SpriteRenderer& renderer) {
    renderer.SetSprite(TexturesHandler::GetSprite(renderer.Name()));
}

void SpriteRequester::GetSprite() {
    Sprite = TexturesHandler::GetSprite(SpriteName());
}

// Fetched anew at each enabling, because OnDisable drops the sprite.
void SpriteRequester::OnEnable() {
    GetSprite();
    SetSpriteOnView();
}

}  // namespace salon
