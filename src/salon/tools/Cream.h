#pragma once

#include "engine/input/Collider.h"
#include "salon/tools/FaceCareToolOnTable.h"
#include "salon/tools/ToolBehaviours.h"
#include "salon/tools/ToolsActive.h"

namespace salon {

// The cream cannot be grabbed again until it is back on the table.
class CreamOnTable final : public ToolVanishingOnDrag {
public:
    CreamOnTable();

    void OnBeginDrag() override;
    void OnEndDrag() override;
    void SetSprite() override;

private:
    void OnBind() override;

    Ref<engine::BoxCollider> boxCollider2D;
};

// The tube leaves the finger when it meets a spot, rises above it, squeezes out its drops and comes back.
//
// Layout: "dropOfCream" (a template), "countDrops", "speedReturnWhenDrop" (the seconds of each of its two moves) and
// "upMoveDistance". The node "pointForDropCream" is the nozzle.
class CreamActive final : public ToolActiveAppearingOnDrag, public IToolRotating {
public:
    Ref<Node> Transform() const override { return &GetNode(); }
    bool IsFightNow() const override { return isFightNow; }

    void KillTwin() override;
    void OnBeginDrag() override;
    void OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) override;
    void FightAgainst(Vec2 againstPos) override;
    void SetSprite() override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnStart() override;

    Routine Fight(Vec2 againstPos);
    Routine CreateDropOfCream(Vec2 againstPos);

    engine::Template dropOfCream;
    int countDrops = 3;
    float speedReturnWhenDrop = 0.4F;
    float upMoveDistance = 2.3F;
    Ref<Node> pointForDropCream;
    engine::Sprite _spriteForCreamDrop;
};

// Layout: "dripTime" and "scaleOnEnd". The node also carries a SpriteRenderer.
class DropOfCream final : public core::EntityBehaviour {
public:
    Ref<engine::SpriteRenderer> spriteRenderer;

    // Falls onto the point, swelling, and is gone when it lands.
    engine::Tween Drip(Vec2 againstPos);

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override { spriteRenderer = Require<engine::SpriteRenderer>(); }

    float dripTime = 0.5F;
    float scaleOnEnd = 1.2F;
};

}  // namespace salon
