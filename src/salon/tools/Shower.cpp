/*
 * Poses the shower when it is picked up, sprays drops until it is let go, and washes at the node
 * pointForOffset. OnBeginDrag applies the pose that GetRequiredPosSettings stored and starts the
 * Spray routine; OnEndDrag stops it, turns the tool back and tells the mask. Each drop is a
 * separate entity that flies, fades and destroys itself. The handle spraying is shared by the two
 * switch methods, and destroying the tool switches it off too.
 */
#include "salon/tools/Shower.h"

#include "core/entities/EntityCreator.h"
#include "engine/data/Random.h"
#include "engine/scene/Settings.h"
#include "salon/AudioController.h"
#include "salon/Bus.h"
#include "salon/assets/SpriteRequester.h"
#include "salon/assets/TexturesHandler.h"
#include "salon/problems/ColoringRawImage.h"
#include "salon/problems/CurrentSomethingBadOnFace.h"

namespace salon {

namespace {

constexpr float TURN_BACK_SECONDS = 0.5F;
constexpr float LAST_DROP_ALPHA = 0.2F;

}  // namespace

ENGINE_COMPONENT(ShowerOnTable);
ENGINE_COMPONENT(ShowerActive);
ENGINE_COMPONENT(DropOfWater);

ShowerOnTable::ShowerOnTable() : FaceCareToolOnTable(ProblemKind::Of<Mask>()) {}

void ShowerActive::Configure(engine::Settings& settings) {
    ToolsActive::Configure(settings);
    settings.Read("dropOfWater", dropOfWater);
}

void ShowerActive::OnBind() {
    ToolsActive::OnBind();
    pointForOffset = Require<InteractionPoint>("pointForOffset");
    showerArea = Require<engine::SpriteRenderer>("shower_spray");
}

// New angles and positions take effect at the next OnBeginDrag, whereas a running spray reads the
// drop's tilt and interval afresh for each drop.
void ShowerActive::GetRequiredPosSettings() {
    const core::SkinCareSettings& pose = GetPosSettings().skinCareSettings;
    _angle = pose.angleWhenDrag;
    _posWhenDrag = pose.showerPosWhenDrag;
    _posPointWhenDrag = pose.posPointOffset;
    _tiltAngleWaterDrop = pose.angleWaterDrop;
    _timeToCreateDrop = pose.timeCreateNewDrop;
}

void ShowerActive::SetSprite() {
    ShowOwnSprite(*spriteRenderer);
    ShowOwnSprite(*showerArea);
}

void ShowerActive::OnBeginDrag() {
    ToolsActive::OnBeginDrag();
    CloseEyesDoll();
    ImmediateRotation(_angle);
    pointForOffset->GetNode().SetLocalPosition(Vec3(_posPointWhenDrag, 0));
    Picture().SetLocalPosition(_posWhenDrag);
    // Taken after the turn and both moves, so that the offset belongs to the held pose.
    OffsetForPoint = OffsetOf(pointForOffset->GetNode());
    TurnOnShower();
}

void ShowerActive::OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) {
    ToolsActive::OnEndDrag(data, std::move(toolOnTable));
    OpenEyes();
    TurnOffShower();
    GradualRotation(0, TURN_BACK_SECONDS);
    Tell(&IMask::OnShowerOff);
}

void ShowerActive::FightAgainst(Vec2 /*againstPos*/) {
    Tell(&ICurrentSomethingBadOnFace::OnFightAgainstBadOnFace);
    // The position passed in is ignored: the washing happens where pointForOffset stands in the
    // world.
    Tell(&IColoringRawImage::ToDefaultState, Vec2(pointForOffset->GetNode().Position()));
}

void ShowerActive::TurnOnShower() {
    Tell(&IAudioController::OnPickShower);
    showerArea->SetEnabled(true);
    // Stopping an earlier routine first keeps a second call from doubling the drops.
    spraying.Stop();
    spraying = StartRoutine(Spray());
}

void ShowerActive::TurnOffShower() {
    spraying.Stop();
    showerArea->SetEnabled(false);
    Tell(&IAudioController::OnDropShower);
}

// Has no end of its own and runs until spraying is stopped. The first drop comes at once, before
// any waiting.
Routine ShowerActive::Spray() {
    for (;;) {
        CreateDrop();
        co_await engine::Seconds(_timeToCreateDrop);
    }
}

void ShowerActive::CreateDrop() {
    using engine::Random;
    // The sprite's bounds can serve as local positions, because the drop becomes a child of the
    // spray's node.
    const engine::Rect area = showerArea->GetSprite().Bounds();
    const Vec2 start{Random::Range(area.Min().x, area.Max().x), Random::Range(area.Min().y, area.Max().y)};
    const auto drop = core::EntityCreator::CreateEntity<DropOfWater>(dropOfWater, &showerArea->GetNode());
    drop->GetNode().SetLocalPosition(Vec3(start, GetNode().LocalPosition().z));
    drop->GetNode().SetRotation(_tiltAngleWaterDrop);
    drop->Drip(pointForOffset->GetNode().LocalPosition());
}

void DropOfWater::Configure(engine::Settings& settings) {
    settings.Read("dripTime", dripTime);
    settings.Read("scaleOnEnd", scaleOnEnd);
    settings.Read("tiltAngle", tiltAngle);
}

void DropOfWater::OnCreate() {
    spriteRenderer->SetSprite(TexturesHandler::GetSprite("water"));
}

void DropOfWater::Drip(Vec2 againstPos) {
    const Vec3 start = GetNode().LocalPosition();
    // The x is a target, but the y is an offset from the start, scaled by the cosine. With
    // tiltAngle 0, a start at (0, 2) and againstPos (1, -3), the drop ends at (1, -1).
    const Vec3 end(againstPos.x, againstPos.y * std::cos(tiltAngle) + start.y, start.z);
    engine::TweenScale(Transform(), scaleOnEnd, dripTime);
    engine::TweenAlpha(spriteRenderer, LAST_DROP_ALPHA, dripTime);
    // All three tweens last dripTime, so the drop is removed just as it reaches its final size and
    // alpha.
    engine::TweenLocalPosition(Transform(), end, dripTime).OnComplete(this, [this] { GetNode().Destroy(); });
}

}  // namespace salon
