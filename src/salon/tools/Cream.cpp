/*
 * Lets the dragged tube drip cream on an acne spot. FightAgainst starts the Fight routine, which
 * lifts the tube beside the spot, lets CreateDropOfCream drop and strike countDrops times, and
 * brings the tube back. isFightNow stays true through all of it, so that no second routine moves
 * the same picture.
 */
#include "salon/tools/Cream.h"

#include "core/entities/EntityCreator.h"
#include "engine/scene/Settings.h"
#include "salon/AudioController.h"
#include "salon/Bus.h"
#include "salon/assets/TexturesHandler.h"
#include "salon/problems/BadOnFace.h"
#include "salon/problems/CurrentSomethingBadOnFace.h"

namespace salon {

namespace {

constexpr float RESTING_ANGLE = 63;

}  // namespace

ENGINE_COMPONENT(CreamOnTable);
ENGINE_COMPONENT(CreamActive);
ENGINE_COMPONENT(DropOfCream);

CreamOnTable::CreamOnTable() : ToolVanishingOnDrag(ProblemKind::Of<Acne>()) {}

void CreamOnTable::OnBind() {
    ToolVanishingOnDrag::OnBind();
    boxCollider2D = Require<engine::BoxCollider>();
}

void CreamOnTable::SetSprite() {
    toolOnTableRenderer->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::cream));
}

void CreamOnTable::OnBeginDrag() {
    ToolVanishingOnDrag::OnBeginDrag();
    // OnEndDrag must undo this, or the collider would stay off after the first drag.
    boxCollider2D->SetEnabled(false);
}

void CreamOnTable::OnEndDrag() {
    ToolVanishingOnDrag::OnEndDrag();
    boxCollider2D->SetEnabled(true);
}

void CreamActive::Configure(engine::Settings& settings) {
    ToolActiveAppearingOnDrag::Configure(settings);
    settings.Read("dropOfCream", dropOfCream);
    settings.Read("countDrops", countDrops);
    settings.Read("speedReturnWhenDrop", speedReturnWhenDrop);
    settings.Read("upMoveDistance", upMoveDistance);
}

void CreamActive::OnBind() {
    ToolActiveAppearingOnDrag::OnBind();
    pointForDropCream = Require("pointForDropCream");
}

void CreamActive::OnStart() {
    ToolActiveAppearingOnDrag::OnStart();
    // Measured before the turn to rest, as the tube is at angle 0 while it is dragged.
    OffsetForPoint = OffsetOf(*pointForDropCream);
    ImmediateRotation(RESTING_ANGLE);
}

void CreamActive::SetSprite() {
    spriteRenderer->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::cream_active));
    _spriteForCreamDrop = TexturesHandler::GetSprite(DollSerializationNamesInTools::cream_drop);
}

void CreamActive::KillTwin() {
    ToolActiveAppearingOnDrag::KillTwin();
    KillRotateTween();
}

void CreamActive::OnBeginDrag() {
    ToolActiveAppearingOnDrag::OnBeginDrag();
    ImmediateRotation(0);
}

void CreamActive::OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) {
    ToolActiveAppearingOnDrag::OnEndDrag(data, std::move(toolOnTable));
    GradualRotation(RESTING_ANGLE, data.toolRotateTimeSec);
}

void CreamActive::FightAgainst(Vec2 againstPos) {
    if (!isFightNow) {
        StartRoutine(Fight(againstPos));
    }
}

Routine CreamActive::Fight(Vec2 againstPos) {
    isFightNow = true;
    const Vec3 rise(0, upMoveDistance, 0);
    Vec3 above = Picture().Position() + rise;
    // Half a width to the right of the spot: for a spot at 2 and a width of 3, x is 3.5.
    above.x = againstPos.x + spriteRenderer->Bounds().width / 2;
    co_await engine::TweenPosition(&Picture(), above, speedReturnWhenDrop);
    co_await CreateDropOfCream(againstPos);
    // Within its slot, since the last drop may have set the table sliding.
    co_await engine::TweenLocalPosition(&Picture(), Picture().LocalPosition() - rise, speedReturnWhenDrop);
    // The descent takes back the rise but not the sideways shift, which this clears.
    Picture().SetLocalPosition(Vec3());
    isFightNow = false;
}

Routine CreamActive::CreateDropOfCream(Vec2 againstPos) {
    // Kept for the whole series, since the current problem may change while the drops fall.
    const Ref<IBadOnFace> spot = Ask(&ICurrentSomethingBadOnFace::CurrentBadOnFace);
    for (int count = 0; count < countDrops; ++count) {
        const auto drop = core::EntityCreator::CreateEntity<DropOfCream>(dropOfCream, pointForDropCream);
        drop->spriteRenderer->SetSprite(_spriteForCreamDrop);
        co_await drop->Drip(againstPos);
        // Tested at every drop, as the spot may be gone after an earlier one; the remaining drops
        // still fall.
        if (spot) {
            spot->OnStruck();
        }
    }
}

void DropOfCream::Configure(engine::Settings& settings) {
    settings.Read("dripTime", dripTime);
    settings.Read("scaleOnEnd", scaleOnEnd);
}

engine::Tween DropOfCream::Drip(Vec2 againstPos) {
    RaiseSound(SoundName::cream);
    // An end scale below 1 lowers the landing point by the difference: for y 3 and scale 0.5 it is
    // 2.5.
    const Vec3 landing(againstPos.x, againstPos.y + scaleOnEnd - 1, GetNode().Position().z);
    // The caller gets the position tween only; both take dripTime, so awaiting that one covers the
    // scaling too.
    engine::TweenScale(Transform(), scaleOnEnd, dripTime);
    return engine::TweenPosition(Transform(), landing, dripTime).OnComplete(this, [this] { GetNode().Destroy(); });
}

}  // namespace salon
