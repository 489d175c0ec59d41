/*
 * Carries a tool through a drag. Moves gathered since the last update are applied in the next one,
 * unless a fight holds them back, and a drop starts a routine that flies the tool to its parent's
 * origin and then tells its half on the table. The subclass at the end shows its picture only
 * during a bounce or a drag.
 */
#include "salon/tools/ToolsActive.h"

#include "engine/scene/Settings.h"
#include "salon/Motion.h"
#include "salon/tools/FaceCareToolOnTable.h"

namespace salon {

namespace {

constexpr float BOUNCE_HEIGHT = 2;
constexpr float HALF_BOUNCE_SECONDS = 0.5F;

}  // namespace

ENGINE_COMPONENT(InteractionPoint);

void ToolsActive::Configure(engine::Settings& settings) {
    settings.Read("OffsetForPoint", OffsetForPoint);
}

void ToolsActive::KillTwin() {
    returning.Stop();
    MoveTwin.Kill();
    BounceSequence.Kill();
    isMovingToPlace = false;
}

Routine ToolsActive::Bounce() {
    // A second bounce would read its rest height in mid-air and leave the tool too high.
    if (BounceSequence.IsPlaying()) {
        co_return;
    }
    const float restY = GetNode().LocalPosition().y;
    BounceSequence = engine::Sequence(this)
                         .Append(TweenLocalY(Transform(), restY + BOUNCE_HEIGHT, HALF_BOUNCE_SECONDS))
                         .Append(TweenLocalY(Transform(), restY, HALF_BOUNCE_SECONDS));
    co_await BounceSequence;
}

void ToolsActive::OnSetEntity() {
    // Tweens stop before the position is reset, or they would carry the tool off again.
    KillTwin();
    pendingMove = {};
    GetNode().SetLocalPosition(Vec3());
}

void ToolsActive::OnBeginDrag() {
    isDraggedNow = true;
    isMovingToPlace = false;
    isHeld = true;
    heldPosition = GetNode().Position();
}

void ToolsActive::OnUpdate() {
    // The move comes before the position is saved, or OnLayout would put the tool back where it
    // was.
    ApplyPendingMove();
    if (isHeld) {
        heldPosition = GetNode().Position();
    }
}

void ToolsActive::OnLayout() {
    if (isHeld) {
        GetNode().SetPosition(heldPosition);
    }
}

void ToolsActive::ApplyPendingMove() {
    // During a fight the moves stay gathered; the exchange empties them, so each is made once.
    if (!isFightNow && pendingMove != Vec2()) {
        GetNode().SetPosition(Vec2(GetNode().Position()) + std::exchange(pendingMove, {}));
    }
}

void ToolsActive::OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) {
    LetGo();
    isMovingToPlace = true;
    isDraggedNow = false;
    returning = StartRoutine(FlyBack(data.toolReturnSpeed, std::move(toolOnTable)));
}

// It flies within its slot, and so finds its place also while the table slides.
Routine ToolsActive::FlyBack(float speed, Ref<FaceCareToolOnTable> toolOnTable) {
    co_await engine::While([this] { return isFightNow; });
    // Moves held back by the fight are made first, so that the distance is measured from where the
    // finger let go.
    ApplyPendingMove();
    const float distance = engine::Length(OffsetOf(*toolOnTable->PointToReturn()));
    MoveTwin = engine::TweenLocalPosition(Transform(), {}, SecondsFor(distance, speed)).SetEase(engine::Ease::InQuad);
    co_await MoveTwin;
    isMovingToPlace = false;
    toolOnTable->OnEndDrag();
    OnReturned();
}

Routine ToolActiveAppearingOnDrag::Bounce() {
    // The base has the same check, but returning from there would run the lines below and hide the
    // picture while the first bounce still plays.
    if (BounceSequence.IsPlaying()) {
        co_return;
    }
    _isBounceNow = true;
    spriteRenderer->SetEnabled(true);
    co_await ToolsActive::Bounce();
    spriteRenderer->SetEnabled(false);
    _isBounceNow = false;
}

void ToolActiveAppearingOnDrag::OnBeginDrag() {
    ToolsActive::OnBeginDrag();
    StartRoutine(ShowAfterBounce());
}

Routine ToolActiveAppearingOnDrag::ShowAfterBounce() {
    co_await engine::FixedStep();
    // A bounce hides the picture when it ends, so showing it must come after that.
    co_await engine::While([this] { return _isBounceNow; });
    spriteRenderer->SetEnabled(true);
}

}  // namespace salon
