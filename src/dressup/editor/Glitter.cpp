/*
 * Runs one particle system per glittering category, along with the fixed sparkles on the hair.
 * Start asks the catalogue whether the category glitters, then makes or reuses its system and lays
 * it over the element. Stop only switches things off, so the next Start finds the system ready.
 * Bind has to run first, because the container and the hair nodes come from the stage.
 */
#include "dressup/editor/Glitter.h"

#include "core/records/FeatureCategory.h"
#include "dressup/catalogue/Catalogue.h"
#include "dressup/doll/Doll.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace dressup {
namespace {

// Just over the item, so that the back hair does not sparkle through the face.
constexpr engine::Vec3 GLITTER_OFFSET{0, 0, -0.1F};

}  // namespace

void Glitter::Bind(const engine::Node& stage) {
    glitterContainer = stage.Require("glitterContainer");
    frontHairGlitter = stage.Require("frontHairGlitter");
    backHairGlitter1 = stage.Require("backHairGlitter1");
    backHairGlitter2 = stage.Require("backHairGlitter2");
}

void Glitter::Start(const std::string& category, engine::SpriteRenderer& element) {
    const core::FeatureCategory* record = catalogue.GetFeatureCategory(category);
    // Leaves before anything is switched on, so hair in a category without glitter does not get
    // its fixed sparkles either.
    if (!record || !record->hasGlitter) {
        return;
    }
    engine::ParticleSystem& system = SystemOf(category);
    system.GetNode().SetPosition(element.GetNode().Position() + GLITTER_OFFSET);
    // Every layer is as large as the doll, so the sparkles follow what is drawn and not the picture's size.
    system.SetShapeRenderer(&element);
    system.SetActive(true);
    ShowOnHair(category, true);
}

// Looks the category up with find, so stopping one that never glittered adds no empty entry to the
// map.
void Glitter::Stop(const std::string& category) {
    if (const auto found = glitters.find(category); found != glitters.end()) {
        found->second->SetActive(false);
    }
    ShowOnHair(category, false);
}

// Stop leaves the map's entries in place, which is what allows calling it inside this loop.
void Glitter::StopAll() {
    for (const auto& [category, system] : glitters) {
        Stop(category);
    }
}

// Makes the system at the category's first use and returns the same one later. Map entries stay
// put when others are added, so the reference remains good.
engine::ParticleSystem& Glitter::SystemOf(const std::string& category) {
    engine::Ref<engine::ParticleSystem>& system = glitters[category];
    if (!system) {
        system = glitterTemplate.Instantiate<engine::ParticleSystem>(glitterContainer);
        system->GetNode().SetName("glitter_" + category);
    }
    return *system;
}

void Glitter::ShowOnHair(const std::string& category, bool show) {
    if (category == Doll::CATEGORY_FRONT_HAIR) {
        frontHairGlitter->SetActive(show);
    } else if (category == Doll::CATEGORY_BACK_HAIR) {
        backHairGlitter1->SetActive(show);
        backHairGlitter2->SetActive(show);
    }
}

}  // namespace dressup
