#pragma once

#include "salon/assets/AssetCache.h"
#include "salon/assets/AssetNames.h"
#include "salon/assets/StreamingAssetsLoader.h"

namespace salon {

// The salon's pictures by name, from the start of a run until its end.
class TexturesHandler {
public:
    explicit TexturesHandler(const StreamingAssetsLoader& loader) : loader(loader) { Dispose(); }
    ~TexturesHandler() { Sprites.clear(); }

    Routine LoadTextures() const { return LoadSpriteAtlases(); }
    static engine::Sprite GetSprite(std::string_view spriteName) { return Lookup(Sprites, spriteName); }
    static engine::Sprite GetSprite(DollSerializationNamesInTools name) { return GetSprite(NameOf(name)); }
    // Frees the pixels too, whoever still holds a sprite.
    static void Dispose();

private:
    Routine LoadSpriteAtlases() const;
    static void OnSpriteAtlasLoad(const std::optional<engine::SpriteAtlas>& atlas);

    static inline AssetCache<engine::Sprite> Sprites;
    const StreamingAssetsLoader& loader;
};

}  // namespace salon
