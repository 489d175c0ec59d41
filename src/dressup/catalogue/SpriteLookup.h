#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace engine {
class Bundle;
}  // namespace engine

namespace dressup {

// Finds the catalogue's pictures by name, in the bundles first and then among the built-in ones, whose uses it counts
// so that those no longer shown can be unloaded. A name is only ever looked up in an index, never opened as a path.
class SpriteLookup {
public:
    void AddBundle(const std::shared_ptr<engine::Bundle>& bundle);

    // Empty when no one has it. A missing miniature is the full picture without its margins.
    engine::Sprite Find(std::string_view name, bool bg, bool mini);
    void Release(const engine::Sprite& sprite);
    // A cleared strip releases many pictures at once, so they are unloaded together, once a frame.
    void UnloadReleased();

private:
    engine::Sprite FindInBundle(std::size_t index, const std::string& name, bool mini) const;
    engine::Sprite UseBuiltIn(const std::string& path);

    std::vector<std::shared_ptr<engine::Bundle>> assetBundles;
    std::map<std::string, std::size_t, std::less<>> textureBundleId;
    std::map<std::size_t, engine::SpriteAtlas> atlases;
    std::map<std::string, int> spriteSubs;  // By path, since the strips rename the pictures that they show.
    bool unloadWanted = false;
};

}  // namespace dressup
