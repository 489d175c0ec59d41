#pragma once

#include <string>

#include "core/entities/EventBus.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "salon/problems/CreatorData.h"

namespace salon {

class IDollSkinningCare : public virtual core::IGlobalSubscriber {
public:
    // The three reasons for keeping her eyes shut.
    virtual void SetOnCucumberOnEyes(bool value) = 0;
    virtual void SetIsBrushMaskNear(bool value) = 0;
    virtual void SetIsToolsInHand(bool value) = 0;

    virtual void OpenEyes() = 0;
    virtual void ClosedEyes() = 0;
    virtual void ShowBlush() = 0;
    virtual void StartShine() = 0;
    virtual engine::RoutineHandle StartShineOnAllToolScreensCompleted() = 0;
};

// A part of the face that has two pictures, each with a point to hang from.
struct DifferentVariantSprite {
    engine::Sprite mainVariant;
    engine::Sprite secondVariant;
    Ref<engine::SpriteRenderer> renderer;
    Ref<Node> pointForMainVariant;
    Ref<Node> pointForSecondVariant;
};

// The doll's face and shoulders in the salon. She shuts her eyes when a tool comes near, and smiles and sparkles when a
// kind of problem is gone. Her layout also carries the markers where the problems are placed.
//
// Layout: "eyebrowHairsCreatorData", "maskSprite" (a name in the salon's atlas), "pixelsPerUnit" (of the mask) and
// "timeToShow" (the blush).
class DollSkinningCare final : public engine::Component, public IDollSkinningCare {
public:
    EyebrowHairsCreatorData eyebrowHairsCreatorData;
    float pixelsPerUnit = 70;

    engine::Sprite MaskSprite() const;
    void InitializeSkinColor(engine::Color color) const { mainDoll->SetColor(color); }

    void SetOnCucumberOnEyes(bool value) override { OnCucumberOnEyes = value; }
    void SetIsBrushMaskNear(bool value) override { IsBrushMaskNear = value; }
    void SetIsToolsInHand(bool value) override { IsToolsInHand = value; }
    void OpenEyes() override;
    void ClosedEyes() override;
    void ShowBlush() override;
    void StartShine() override { StartRoutine(Shine()); }
    engine::RoutineHandle StartShineOnAllToolScreensCompleted() override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override { InitializeView(); }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    void InitializeView();
    void ShowEyes(const engine::Sprite& variant, const Ref<Node>& point) const;
    Routine Shine();
    Routine ShineOnAllToolScreensCompleted();
    Routine ShineFor(float audioLength);

    bool OnCucumberOnEyes = false;
    bool IsBrushMaskNear = false;
    bool IsToolsInHand = false;
    Ref<engine::SpriteRenderer> mainDoll;
    Ref<engine::SpriteRenderer> bra;
    Ref<engine::SpriteRenderer> towel;
    Ref<engine::SpriteRenderer> blush;
    float timeToShow = 1;
    Ref<engine::SpriteRenderer> brows;
    std::string maskSprite;
    DifferentVariantSprite eyes;
    DifferentVariantSprite mouth;
    Ref<Node> parentForShineParticle;
    Ref<engine::ParticleSystem> _shine;
};

}  // namespace salon
