#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"
#include "salon/Types.h"

namespace salon {

// Runs the loads side by side. When all have ended, throws what the first to fail threw.
Routine LoadTogether(std::vector<Routine> loads);

// Takes single assets out of the bundles that ship with the game. A bundle stays open only while an asset needs it.
// A load that fails is logged, and its callback gets nothing.
class StreamingAssetsLoader {
public:
    template <class T>
    using Callback = std::function<void(std::optional<T>)>;

    Routine LoadSpriteAtlas(std::string bundleName, std::string assetName,
                            Callback<engine::SpriteAtlas> onRequestComplete) const;
    Routine LoadParticleSystem(std::string bundleName, std::string assetName,
                               Callback<engine::Template> onRequestComplete) const;
    // Each clip has a bundle of its own name.
    Routine LoadAudioClip(const std::vector<std::string>& names,
                          const Callback<engine::AudioClip>& onRequestComplete) const;

private:
    template <class T>
    static Routine LoadBundle(std::string bundleName, std::string assetName, Callback<T> onRequestComplete);
};

}  // namespace salon
