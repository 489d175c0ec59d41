#pragma once

#include "core/entities/ScaleAndPosOnStartSetter.h"
#include "salon/tools/FaceCareToolOnTable.h"
#include "salon/tools/ToolBehaviours.h"
#include "salon/tools/ToolsActive.h"

namespace salon {

// The bowl. Its front, the node "bowl_front", is drawn over the brush that stands in it.
class BrushOnTable final : public FaceCareToolOnTable {
public:
    BrushOnTable();
    void SetSprite() override;

private:
    void OnBind() override;

    Ref<engine::SpriteRenderer> additionalSprite;
};

// The brush paints the mask on at its tip, the node "pointForOffset".
class BrushActive final : public ToolsActive,
                          public IToolRotating,
                          public IToolClosingEyes,
                          public core::IEntityDependedOnResolution {
public:
    Ref<Node> Transform() const override { return &GetNode(); }
    bool IsFightNow() const override { return isFightNow; }

    void KillTwin() override;
    void OnBeginDrag() override;
    void OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) override;
    void FightAgainst(Vec2 againstPos) override;
    void SetSprite() override;
    void GetRequiredPosSettings() override;

private:
    void OnBind() override;
    void OnCreate() override;
    void OnReturned() override { Picture().SetLocalPosition(Vec2()); }

    Ref<Node> pointForOffset;
    Vec2 _posSpriteOnDrag;
};

}  // namespace salon
