/*
 * Derives the doll's height and the width of her wings from a time value alone. OnUpdate poses her
 * for the current time, Reset for time zero when a photo is prepared, and the next update takes
 * the motion up again.
 */
#include "core/behaviours/FairyMovement.h"

#include "core/game/GManager.h"
#include "dressup/doll/DragableAndReturnable.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/async/Time.h"
#include "engine/data/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(FairyMovement);

void FairyMovement::Configure(engine::Settings& settings) {
    OptionalScript::Configure(settings);
    settings.Read("speed", speed);
    settings.Read("amplitude", amplitude);
    settings.Read("wingCategory", wingCategory);
    settings.Read("wingSpeed", wingSpeed);
    settings.Read("minWingAmplitude", minWingAmplitude);
}

void FairyMovement::OnStart() {
    startPosition = GetNode().Position();
    Game().dollEditorManager->PrepareDollToPhoto.Subscribe(this, &FairyMovement::Reset);
}

void FairyMovement::OnUpdate() {
    Pose(engine::Time::SinceStart());
}

void FairyMovement::Reset() {
    engine::Log("FairyMovement::Reset");
    Pose(0);
}

void FairyMovement::Pose(float time) {
    // During a drag the position is left alone, or the doll would be pulled back to her start.
    if (!dressup::DragableAndReturnable::DragsContain(GetNode().Get<dressup::DragableAndReturnable>().Get())) {
        // The sine term runs from 0 to 2, so with an amplitude of 0.5 she floats between 0 and 1
        // above her start.
        GetNode().SetPosition(startPosition + engine::Vec3(0, amplitude * (1 + std::sin(speed * time)), 0));
    }
    if (!wingCategory.empty() && Game().dollEditorManager->InitCategoriesFinished()) {
        BeatWings(time);
    }
}

void FairyMovement::BeatWings(float time) {
    // Searched for until found, then kept.
    if (!wings) {
        const auto element = Game().dollEditorManager->GetElementByCategory(wingCategory);
        wings = element ? &element->GetNode() : nullptr;
    }
    if (wings) {
        // At time zero the sine is 0 and the wings have their full width.
        wings->SetLocalScale(
            engine::Vec3(engine::Lerp(1, minWingAmplitude, std::abs(std::sin(wingSpeed * time))), 1, 1));
    }
}

}  // namespace core
