#pragma once

#include "core/entities/ScaleAndPosOnStartSetter.h"
#include "salon/tools/FaceCareToolOnTable.h"
#include "salon/tools/ToolBehaviours.h"
#include "salon/tools/ToolsActive.h"

namespace salon {

class ShowerOnTable final : public FaceCareToolOnTable {
public:
    ShowerOnTable();
};

// The shower runs for as long as it is held, and washes the mask off around the node "pointForOffset". Its drops start
// within the sprite of the node "shower_spray".
//
// Layout: "dropOfWater", a template.
class ShowerActive final : public ToolsActive,
                           public IToolClosingEyes,
                           public IToolRotating,
                           public core::IEntityDependedOnResolution {
public:
    Ref<Node> Transform() const override { return &GetNode(); }
    bool IsFightNow() const override { return isFightNow; }

    void OnBeginDrag() override;
    void OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) override;
    void FightAgainst(Vec2 againstPos) override;
    void SetSprite() override;
    void GetRequiredPosSettings() override;

    void TurnOnShower();
    void TurnOffShower();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override { GetRequiredPosSettings(); }
    void OnDestroy() override { TurnOffShower(); }
    void OnReturned() override { Picture().SetLocalPosition(Vec3()); }

    Routine Spray();
    void CreateDrop();

    engine::Template dropOfWater;
    Ref<InteractionPoint> pointForOffset;
    Ref<engine::SpriteRenderer> showerArea;
    engine::RoutineHandle spraying;

    // The pose while it is held.
    float _angle = 0;
    Vec2 _posWhenDrag;
    Vec2 _posPointWhenDrag;
    float _tiltAngleWaterDrop = 0;
    float _timeToCreateDrop = 0;
};

// Layout: "dripTime", "scaleOnEnd" and "tiltAngle" (in radians). The node also carries a SpriteRenderer.
class DropOfWater final : public core::EntityBehaviour {
public:
    // Flies towards a point of its parent, swelling and fading, and is gone when it arrives.
    void Drip(Vec2 againstPos);

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override { spriteRenderer = Require<engine::SpriteRenderer>(); }
    void OnCreate() override;

    float dripTime = 0.2F;
    float scaleOnEnd = 1.2F;
    Ref<engine::SpriteRenderer> spriteRenderer;
    float tiltAngle = 130;
};

}  // namespace salon
