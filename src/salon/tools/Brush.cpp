/*
 * Runs the bowl on the table and the brush that is dragged out of it to paint the mask.
 * OnBeginDrag raises the brush above the bowl, turns it over and shifts its picture, and OnEndDrag
 * puts back the drawing order and turns it to rest. Painting itself is left to IColoringRawImage,
 * which FightAgainst tells where the tip is.
 */
#include "salon/tools/Brush.h"

#include "salon/AudioController.h"
#include "salon/Bus.h"
#include "salon/assets/SpriteRequester.h"
#include "salon/assets/TexturesHandler.h"
#include "salon/problems/ColoringRawImage.h"
#include "salon/problems/CurrentSomethingBadOnFace.h"

namespace salon {

namespace {

constexpr float RESTING_ANGLE = 90;
constexpr float HELD_ANGLE = 270;
constexpr int RESTING_ORDER = 1;  // Between the back and the front of the bowl.
constexpr int HELD_ORDER = 3;

}  // namespace

ENGINE_COMPONENT(BrushOnTable);
ENGINE_COMPONENT(BrushActive);

BrushOnTable::BrushOnTable() : FaceCareToolOnTable(ProblemKind::Of<Mask>()) {}

void BrushOnTable::OnBind() {
    FaceCareToolOnTable::OnBind();
    additionalSprite = Require<engine::SpriteRenderer>("bowl_front");
}

void BrushOnTable::SetSprite() {
    toolOnTableRenderer->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::miska_maska));
    ShowOwnSprite(*additionalSprite);
}

void BrushActive::OnBind() {
    ToolsActive::OnBind();
    pointForOffset = Require("pointForOffset");
}

void BrushActive::OnCreate() {
    OffsetForPoint = OffsetOf(*pointForOffset);
    ImmediateRotation(RESTING_ANGLE);
    GetRequiredPosSettings();
}

void BrushActive::GetRequiredPosSettings() {
    _posSpriteOnDrag = GetPosSettings().skinCareSettings.brushPosOnDrag;
}

void BrushActive::SetSprite() {
    ShowOwnSprite(*spriteRenderer);
}

void BrushActive::KillTwin() {
    ToolsActive::KillTwin();
    KillRotateTween();
}

void BrushActive::OnBeginDrag() {
    ToolsActive::OnBeginDrag();
    spriteRenderer->SetSortingOrder(HELD_ORDER);
    CloseEyesDoll();
    ImmediateRotation(HELD_ANGLE);
    Picture().SetLocalPosition(_posSpriteOnDrag);
    // Measured after the turn, so that it fits the held pose.
    const Vec2 toTip = OffsetOf(*pointForOffset);
    // Turned about unless it points left, so that its x never ends up positive: (3, 1) becomes
    // (-3, -1), while (-3, 1) stays.
    OffsetForPoint = toTip.x < 0 ? toTip : -toTip;
}

void BrushActive::OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) {
    ToolsActive::OnEndDrag(data, std::move(toolOnTable));
    spriteRenderer->SetSortingOrder(RESTING_ORDER);
    OpenEyes();
    GradualRotation(RESTING_ANGLE, data.toolRotateTimeSec);
}

void BrushActive::FightAgainst(Vec2 /*againstPos*/) {
    Tell(&IColoringRawImage::ToVisibleState, Vec2(pointForOffset->Position()));
    // A mask takes nothing from this strike, as its OnStruck is empty; its progress comes from the
    // painted pixels.
    Tell(&ICurrentSomethingBadOnFace::OnFightAgainstBadOnFace);
    RaiseSound(SoundName::brush);
}

}  // namespace salon
