/*
 * Loads the shine and background effects side by side and files their templates in the static
 * Particles map for GetParticle.
 */
#include "salon/assets/ParticlesHandler.h"

#include "salon/assets/FileNamesAndExtensions.h"

namespace salon {

Routine ParticlesHandler::LoadParticles() const {
    using Names = FileNamesAndExtensions;
    std::vector<Routine> loads;
    loads.push_back(
        loader.LoadParticleSystem(Names::ShineParticleAssetBundle(), Names::ShineParticleAssetName(), OnLoadParticle));
    loads.push_back(
        loader.LoadParticleSystem(Names::BgParticleAssetBundle(), Names::BgParticleAssetName(), OnLoadParticle));
    return LoadTogether(std::move(loads));
}

void ParticlesHandler::OnLoadParticle(const std::optional<engine::Template>& effect) {
    if (!effect) {
        // Thrown inside the callback, this passes through LoadTogether, which lets the other
        // effect finish loading first.
        throw std::runtime_error("A particle effect of the salon is missing");
    }
    Particles.emplace(effect->Name(), *effect);
}

}  // namespace salon
