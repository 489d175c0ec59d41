/*
 * Searches for a picture source by source: the update maker while it is active, then the bundle
 * that holds the name, then the built-in resources. Within a bundle the atlas is tried before the
 * single pictures. Built-in pictures are counted as they are handed out, and Release counts them
 * down again. When a released picture has no counted use left, a flag is set, and the next
 * UnloadReleased clears out everything unused in one sweep.
 */
#include "dressup/catalogue/SpriteLookup.h"

#include "core/game/GManager.h"
#include "core/records/ItemNames.h"
#include "dressup/tools/UpdateMaker.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/data/Files.h"
#include "engine/scene/Guard.h"

namespace dressup {

using engine::Sprite;

namespace {

// Exhausts one source before the caller turns to the next. A bundle with only the full picture
// therefore yields that one, trimmed, even where a built-in miniature exists.
template <class Load>
Sprite MiniatureOrFull(const std::string& name, bool mini, Load load) {
    if (!mini) {
        return load(name);
    }
    if (Sprite miniature = load(core::MiniatureName(name))) {
        return miniature;
    }
    const Sprite full = load(name);
    return full ? full.Trimmed() : full;
}

}  // namespace

void SpriteLookup::AddBundle(const std::shared_ptr<engine::Bundle>& bundle) {
    // The position in assetBundles is the key of both maps. Bundles are never removed, so it stays
    // valid.
    const std::size_t index = assetBundles.size();
    assetBundles.push_back(bundle);
    for (const std::string& file : bundle->AllFiles()) {
        const std::string name = engine::Files::StemOf(file);
        if (file.ends_with(".png") || file.ends_with(".jpg")) {
            // The first bundle to bring a name keeps it; a later one with the same picture does
            // not replace it.
            textureBundleId.try_emplace(name, index);
        } else if (file.ends_with(".spriteatlas")) {
            // Without its atlas a bundle's pictures are still found one by one.
            engine::Guarded([&] {
                if (auto atlas = engine::SpriteAtlas::Load(*bundle, name)) {
                    atlases.insert_or_assign(index, std::move(*atlas));
                }
            });
        }
    }
}

Sprite SpriteLookup::Find(std::string_view name, bool bg, bool mini) {
    const std::string picture(name);
    if (const UpdateMaker& maker = *core::Game().updateMaker; maker.IsActive) {
        if (Sprite sprite =
                MiniatureOrFull(picture, mini, [&](const auto& wanted) { return maker.GetSprite(wanted); })) {
            return sprite;
        }
    }
    if (const auto holder = textureBundleId.find(name); holder != textureBundleId.end()) {
        if (Sprite sprite = FindInBundle(holder->second, picture, mini)) {
            return sprite;
        }
    }
    // A name that differs from the one asked for can only be the miniature's, hence its own
    // folder. Otherwise "09_006" is sought as "Elements/09_006", or under "Backgrounds/" when bg
    // is set.
    return MiniatureOrFull(picture, mini, [&](const std::string& wanted) {
        return UseBuiltIn((wanted != picture ? "Mini/" : bg ? "Backgrounds/" : "Elements/") + wanted);
    });
}

Sprite SpriteLookup::FindInBundle(std::size_t index, const std::string& name, bool mini) const {
    if (const auto atlas = atlases.find(index); atlas != atlases.end()) {
        const auto fromAtlas = [&](const std::string& wanted) { return atlas->second.GetSprite(wanted); };
        if (Sprite sprite = MiniatureOrFull(name, mini, fromAtlas)) {
            return sprite;
        }
    }
    return MiniatureOrFull(name, mini,
                           [&](const std::string& wanted) { return Sprite::Load(*assetBundles[index], wanted); });
}

Sprite SpriteLookup::UseBuiltIn(const std::string& path) {
    Sprite sprite = Sprite::Load(engine::Resources::Source(), path);
    if (sprite) {
        // Every successful load counts as one use, so each needs its own Release before the
        // picture can go.
        ++spriteSubs[sprite.Path()];
    }
    return sprite;
}

void SpriteLookup::Release(const Sprite& sprite) {
    if (!sprite) {
        return;
    }
    if (const auto uses = spriteSubs.find(sprite.Path()); uses != spriteSubs.end() && --uses->second <= 0) {
        spriteSubs.erase(uses);
    }
    // With two uses, the first release leaves one and asks for nothing; the second erases the
    // entry and asks for unloading. Pictures from bundles are not counted, so releasing one asks
    // at once. An earlier request is kept.
    unloadWanted |= !spriteSubs.contains(sprite.Path());
}

void SpriteLookup::UnloadReleased() {
    // Reading the flag also clears it, so frames without a new request cost nothing.
    if (!std::exchange(unloadWanted, false)) {
        return;
    }
    engine::Resources::Source().ReleaseUnused();
    for (const auto& bundle : assetBundles) {
        bundle->ReleaseUnused();
    }
}

}  // namespace dressup
