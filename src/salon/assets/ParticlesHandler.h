#pragma once

#include "salon/assets/AssetCache.h"
#include "salon/assets/StreamingAssetsLoader.h"

namespace salon {

// The templates of the salon's particle effects by name, from the start of a run until its end.
class ParticlesHandler {
public:
    explicit ParticlesHandler(const StreamingAssetsLoader& loader) : loader(loader) { Dispose(); }
    ~ParticlesHandler() { Dispose(); }

    Routine LoadParticles() const;
    static engine::Template GetParticle(std::string_view name) { return Lookup(Particles, name); }
    static void Dispose() { Particles.clear(); }

private:
    static void OnLoadParticle(const std::optional<engine::Template>& effect);

    static inline AssetCache<engine::Template> Particles;
    const StreamingAssetsLoader& loader;
};

}  // namespace salon
