/*
 * Fills the static Sprites map from the salon's atlas, and can destroy the textures behind it.
 */
#include "salon/assets/TexturesHandler.h"

#include "salon/assets/FileNamesAndExtensions.h"

namespace salon {

Routine TexturesHandler::LoadSpriteAtlases() const {
    return loader.LoadSpriteAtlas(FileNamesAndExtensions::DollAtlasAssetBundle(),
                                  FileNamesAndExtensions::DollAtlasAssetName(), OnSpriteAtlasLoad);
}

void TexturesHandler::OnSpriteAtlasLoad(const std::optional<engine::SpriteAtlas>& atlas) {
    if (!atlas) {
        throw std::invalid_argument("Failed to load SpriteAtlas.");
    }
    for (const engine::Sprite& sprite : atlas->Sprites()) {
        // "brows(Clone)" is filed as "brows". A name that occurs twice throws, as emplace would
        // otherwise quietly keep the first sprite.
        if (!Sprites.emplace(engine::ReplaceAll(sprite.Name(), "(Clone)", ""), sprite).second) {
            throw std::invalid_argument("The salon's atlas has two sprites named " + sprite.Name());
        }
    }
}

void TexturesHandler::Dispose() {
    // The textures are reached through the map, so they have to go before it is cleared.
    for (const auto& [name, sprite] : Sprites) {
        sprite.GetTexture().Destroy();
    }
    Sprites.clear();
}

}  // namespace salon
