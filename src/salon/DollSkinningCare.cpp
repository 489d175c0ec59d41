/*
 * Dresses the doll with pictures from the loaded atlas and runs her reactions to the treatment.
 * InitializeView uses the references that OnBind fills, and it needs TexturesHandler and
 * ParticlesHandler to be loaded by then, because their lookups throw for a name they don't hold.
 * OpenEyes and ClosedEyes check the flags that other objects set through IDollSkinningCare before
 * they swap the picture. Both shine routines ask for a sound first and then share ShineFor, which
 * holds the smile for as long as that sound lasts.
 */
#include "salon/DollSkinningCare.h"

#include "engine/async/Tween.h"
#include "engine/scene/Settings.h"
#include "salon/AudioController.h"
#include "salon/Bus.h"
#include "salon/assets/FileNamesAndExtensions.h"
#include "salon/assets/ParticlesHandler.h"
#include "salon/assets/TexturesHandler.h"

namespace salon {

namespace {

// Holds the smile when no sound reported a length above zero, so that it doesn't vanish at once.
constexpr float SILENT_SMILE_SECONDS = 0.5F;

// A sprite that the renderer already has wins, and then spriteName isn't looked up at all.
void ShowIfEmpty(engine::SpriteRenderer& renderer, std::string_view spriteName) {
    if (!renderer.GetSprite()) {
        renderer.SetSprite(TexturesHandler::GetSprite(spriteName));
    }
}

// Both pictures are fetched up front, so a missing one throws here and not at the first blink or
// smile.
void LoadVariants(DifferentVariantSprite& part, std::string_view mainName, std::string_view secondName) {
    part.mainVariant = TexturesHandler::GetSprite(mainName);
    part.secondVariant = TexturesHandler::GetSprite(secondName);
    part.renderer->SetSprite(part.mainVariant);
}

}  // namespace

ENGINE_COMPONENT(DollSkinningCare);

void DollSkinningCare::Configure(engine::Settings& settings) {
    settings.Read("eyebrowHairsCreatorData", eyebrowHairsCreatorData);
    settings.Read("maskSprite", maskSprite);
    settings.Read("pixelsPerUnit", pixelsPerUnit);
    settings.Read("timeToShow", timeToShow);
}

void DollSkinningCare::OnBind() {
    mainDoll = Require<engine::SpriteRenderer>("mainDoll");
    bra = Require<engine::SpriteRenderer>("bra");
    towel = Require<engine::SpriteRenderer>("towel");
    blush = Require<engine::SpriteRenderer>("blush");
    brows = Require<engine::SpriteRenderer>("brows");
    eyes.renderer = Require<engine::SpriteRenderer>("eyes");
    eyes.pointForMainVariant = Require("openEyesPoint");
    eyes.pointForSecondVariant = Require("closedEyesPoint");
    mouth.renderer = Require<engine::SpriteRenderer>("mouth");
    parentForShineParticle = Require("parentForShineParticle");
}

void DollSkinningCare::InitializeView() {
    ShowIfEmpty(*mainDoll, "Girl");
    ShowIfEmpty(*towel, "towel");
    ShowIfEmpty(*bra, "bra");
    LoadVariants(eyes, NameOf(DollsSerializationNamesOnFace::eyes), NameOf(DollsSerializationNamesOnFace::eyes_closed));
    LoadVariants(mouth, "mouth_1", "mouth_2");
    brows->SetSprite(TexturesHandler::GetSprite("brows"));
    blush->SetSprite(TexturesHandler::GetSprite("blush"));
    // Starts out invisible; ShowBlush later fades it in to 1 over timeToShow seconds.
    blush->SetAlpha(0);
    _shine = ParticlesHandler::GetParticle(FileNamesAndExtensions::SHINE_PARTICLE_NAME)
                 .Instantiate<engine::ParticleSystem>(parentForShineParticle);
}

engine::Sprite DollSkinningCare::MaskSprite() const {
    return TexturesHandler::GetSprite(maskSprite);
}

// Any one of the three flags keeps the eyes shut. Clearing a flag doesn't open them: OpenEyes has
// to be called again afterwards.
void DollSkinningCare::OpenEyes() {
    if (!OnCucumberOnEyes && !IsBrushMaskNear && !IsToolsInHand) {
        ShowEyes(eyes.mainVariant, eyes.pointForMainVariant);
    }
}

// IsToolsInHand isn't checked, so the eyes can still shut while a tool is held. With either of the
// other flags set the picture stays as it is, so shut the eyes before setting one.
void DollSkinningCare::ClosedEyes() {
    if (!OnCucumberOnEyes && !IsBrushMaskNear) {
        ShowEyes(eyes.secondVariant, eyes.pointForSecondVariant);
    }
}

void DollSkinningCare::ShowEyes(const engine::Sprite& variant, const Ref<Node>& point) const {
    eyes.renderer->SetSprite(variant);
    Node& picture = eyes.renderer->GetNode();
    // Each variant hangs from its own point. Scale and position are reset after the change of
    // parent, so that the picture sits exactly on the new point.
    picture.SetParent(point);
    picture.SetLocalScale(1);
    picture.SetLocalPosition(Vec3());
}

void DollSkinningCare::ShowBlush() {
    engine::TweenAlpha(blush, 1, timeToShow);
}

engine::RoutineHandle DollSkinningCare::StartShineOnAllToolScreensCompleted() {
    return StartRoutine(ShineOnAllToolScreensCompleted());
}

Routine DollSkinningCare::Shine() {
    // Stays 0 if no audio controller answers, and ShineFor then falls back to
    // SILENT_SMILE_SECONDS.
    float length = 0;
    Tell(&IAudioController::PlayDollSound, length);
    return ShineFor(length);
}

Routine DollSkinningCare::ShineOnAllToolScreensCompleted() {
    float length = 0;
    Tell(&IAudioController::PlayDollSoundOnAllToolScreensCompleted, length);
    return ShineFor(length);
}

Routine DollSkinningCare::ShineFor(float audioLength) {
    _shine->Play();
    mouth.renderer->SetSprite(mouth.secondVariant);
    // A sound of 2 seconds keeps the smile for 2 seconds; a length of 0 keeps it for 0.5.
    co_await engine::Seconds(audioLength > 0 ? audioLength : SILENT_SMILE_SECONDS);
    mouth.renderer->SetSprite(mouth.mainVariant);
}

}  // namespace salon
