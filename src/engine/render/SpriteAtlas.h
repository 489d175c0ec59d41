#pragma once

#include "engine/async/Event.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named set of a bundle's sprites, as a value that outlives the bundle.
//
// The file "<name>.spriteatlas" is a JSON list of sprite paths, or an object with that list under "sprites". An empty
// file or list stands for every picture of the bundle. How sprites share video memory is the renderer's own affair.
class SpriteAtlas {
public:
    // Empty if the source has no such atlas. Throws a DataError if it is damaged or lists a missing picture.
    static std::optional<SpriteAtlas> Load(AssetSource& source, std::string_view name);

    // Whoever holds a bundle may answer with its atlas of that name. This is how a layout from elsewhere gets the
    // sprite "atlas:name".
    static inline Event<std::string_view, std::optional<SpriteAtlas>&> onRequested;
    static std::optional<SpriteAtlas> Request(std::string_view name);

    const std::string& Name() const { return name; }
    const std::vector<Sprite>& Sprites() const { return sprites; }
    // By the sprite's name, without its folder. Empty if there is none.
    Sprite GetSprite(std::string_view spriteName) const;

private:
    SpriteAtlas(AssetSource& source, const std::string& file);

    std::string name;
    std::vector<Sprite> sprites;
};

}  // namespace engine
