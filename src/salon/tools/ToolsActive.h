#pragma once

#include "core/entities/EntityBehaviour.h"
#include "engine/async/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "salon/Types.h"
#include "salon/tools/TableData.h"

namespace salon {

class FaceCareToolOnTable;

// The half of a tool that follows the finger, fights what it meets, and flies back to the table when it is dropped. It
// rests at the origin of its parent, and its picture is the first sprite renderer below its node.
//
// Layout: "OffsetForPoint", from the tool to its working point.
class ToolsActive : public core::EntityBehaviour {
public:
    bool IsMovingToPlace() const { return isMovingToPlace; }
    bool IsDraggedNow() const { return isDraggedNow; }
    Vec2 WorkingPoint() const { return Vec2(GetNode().Position()) + OffsetForPoint; }

    // Stops a bounce or a return where it is, with all that was to follow the return.
    virtual void KillTwin();
    virtual Routine Bounce();
    // Makes ready for a new drag.
    void OnSetEntity();
    virtual void OnBeginDrag();
    // Moves are gathered, and made later in the frame or else when the fight is over.
    void MoveTo(Vec2 deviation) { pendingMove += deviation; }
    virtual void OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable);
    virtual void FightAgainst(Vec2 againstPos) = 0;
    virtual void SetSprite() {}

protected:
    void Configure(engine::Settings& settings) override;
    void OnBind() override { spriteRenderer = GetNode().GetInChildren<engine::SpriteRenderer>(); }
    virtual void OnReturned() {}

    Node& Picture() const { return spriteRenderer->GetNode(); }
    Vec2 OffsetOf(const Node& point) const { return point.Position() - GetNode().Position(); }
    void ApplyPendingMove();
    // The finger has let go, whether the tool flies back or not.
    void LetGo() { isHeld = false; }

    bool isFightNow = false;  // A fight that must not be disturbed.
    Ref<engine::SpriteRenderer> spriteRenderer;
    Vec2 OffsetForPoint;
    engine::Tween BounceSequence;

private:
    void OnUpdate() override;
    void OnLayout() override;
    Routine FlyBack(float speed, Ref<FaceCareToolOnTable> toolOnTable);

    bool isMovingToPlace = false;
    bool isDraggedNow = false;
    // While it is held it stays under the finger, also when its slot slides away with the table.
    bool isHeld = false;
    Vec3 heldPosition;
    Vec2 pendingMove;
    engine::RoutineHandle returning;
    engine::Tween MoveTwin;
};

// A tool in hand that is seen only while it is in use.
class ToolActiveAppearingOnDrag : public ToolsActive {
public:
    Routine Bounce() override;
    void OnBeginDrag() override;

protected:
    void OnStart() override { spriteRenderer->SetEnabled(false); }
    void OnReturned() override { spriteRenderer->SetEnabled(false); }

private:
    Routine ShowAfterBounce();

    bool _isBounceNow = false;
};

// Marks a point of a tool.
class InteractionPoint final : public core::EntityBehaviour {};

}  // namespace salon
