/*
 * Declares the sparkle effects, driven by category name. The template and the stage nodes arrive
 * after construction, through SetTemplate and Bind, and both are needed before the first Start.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/Template.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace dressup {

class Catalogue;

// The sparkles over the hair, and over whatever is worn in a glittering category.
class Glitter {
public:
    explicit Glitter(const Catalogue& catalogue) : catalogue(catalogue) {}

    // Systems already made keep the template they were made from.
    void SetTemplate(engine::Template value) { glitterTemplate = std::move(value); }
    void Bind(const engine::Node& stage);

    void Start(const std::string& category, engine::SpriteRenderer& element);
    void Stop(const std::string& category);
    void StopAll();

private:
    engine::ParticleSystem& SystemOf(const std::string& category);
    void ShowOnHair(const std::string& category, bool show);

    // Held by reference, so the catalogue must outlive this object.
    const Catalogue& catalogue;
    engine::Template glitterTemplate;
    engine::Ref<engine::Node> glitterContainer;
    engine::Ref<engine::Node> frontHairGlitter;
    engine::Ref<engine::Node> backHairGlitter1;
    engine::Ref<engine::Node> backHairGlitter2;
    // By category. A stopped category keeps its inactive system here.
    std::map<std::string, engine::Ref<engine::ParticleSystem>> glitters;
};

}  // namespace dressup
