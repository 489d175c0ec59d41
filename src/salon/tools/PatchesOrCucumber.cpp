/*
 * Drives the tools that act on being dropped instead of on being dragged. OnEndDrag starts Drop,
 * which waits a frame; a FightAgainst call in that time places an item and sets _onPos, and Drop
 * then either hides the tool or sends it back. The second item asks for the circles to be
 * destroyed slowly, and OnHealingStarted makes the placed items fall. The two tools differ through
 * the hooks OnPlacing, OnDroppedElsewhere and OnHealed.
 */
#include "salon/tools/PatchesOrCucumber.h"

#include "core/entities/EntityCreator.h"
#include "engine/scene/Settings.h"
#include "salon/Bus.h"
#include "salon/DollSkinningCare.h"
#include "salon/assets/TexturesHandler.h"

namespace salon {

namespace {

constexpr std::size_t PAIR = 2;

}  // namespace

ENGINE_COMPONENT(PatchesOnTable);
ENGINE_COMPONENT(CucumberOnTable);
ENGINE_COMPONENT(PatchesActive);
ENGINE_COMPONENT(CucumberActive);

void PatchesOnTable::SetSprite() {
    toolOnTableRenderer->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::patch));
}

void CucumberOnTable::SetSprite() {
    toolOnTableRenderer->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::cucumber));
}

void PatchesOrCucumberActive::Configure(engine::Settings& settings) {
    ToolActiveAppearingOnDrag::Configure(settings);
    settings.Read("healingBadCircle", healingBadCircle);
    settings.Read("timeHealing", timeHealing);
}

void PatchesOrCucumberActive::OnBeginDrag() {
    ToolActiveAppearingOnDrag::OnBeginDrag();
    _draggingNow = true;
}

void PatchesOrCucumberActive::OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) {
    _draggingNow = false;
    LetGo();
    ApplyPendingMove();
    StartRoutine(Drop(data, std::move(toolOnTable)));
}

// Both arguments are taken by value, since the coroutine still reads them after OnEndDrag has
// returned.
Routine PatchesOrCucumberActive::Drop(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
    co_await engine::NextFrame();  // By then the target finder has looked at where it was dropped.
    // Cleared before the early return, so that a tool picked up again within this frame does not
    // carry the mark into its next drop.
    const bool placed = std::exchange(_onPos, false);
    if (_draggingNow) {
        co_return;
    }
    if (placed) {
        // The item has taken the tool's place on the face, so the tool skips the flight and jumps,
        // hidden, to its return point.
        spriteRenderer->SetEnabled(false);
        GetNode().SetPosition(toolOnTable->PointToReturn()->Position());
    } else {
        ToolActiveAppearingOnDrag::OnEndDrag(data, toolOnTable);
        OnDroppedElsewhere();
    }
}

void PatchesOrCucumberActive::FightAgainst(Vec2 /*againstPos*/) {
    if (_draggingNow) {
        return;
    }
    if (placedItems.size() >= PAIR) {
        throw std::invalid_argument("Both eyes are covered already");
    }
    _onPos = true;
    const auto item = core::EntityCreator::CreateEntity<HealingBadCircle>(healingBadCircle);
    item->GetNode().SetPosition(GetNode().Position());
    item->spriteRenderer->SetSprite(spriteRenderer->GetSprite());
    // Comes before FindParent, which for patches depends on the sides set here, and before
    // push_back, so that an empty placedItems still means the first item.
    OnPlacing(*item);
    item->FindParent();
    placedItems.push_back(item);
    if (placedItems.size() == PAIR) {
        Tell(&IBadCircle::SlowDestroy, timeHealing);
    }
}

void PatchesOrCucumberActive::OnHealingStarted(float timeInSeconds) {
    // A tool with nothing placed ignores the call, and a repeated call during the healing does not
    // make the items fall twice.
    if (!placedItems.empty() && !healing.IsRunning()) {
        healing = StartRoutine(Heal(timeInSeconds));
    }
}

Routine PatchesOrCucumberActive::Heal(float seconds) {
    for (const Ref<HealingBadCircle>& item : placedItems) {
        // The routine runs on the item itself, which goes on fading and destroys itself after
        // placedItems has been cleared below.
        item->StartRoutine(item->HealAndFallAway(seconds));
    }
    co_await engine::Seconds(seconds);
    placedItems.clear();
    OnHealed();
}

void PatchesActive::SetSprite() {
    spriteRenderer->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::patch_active));
}

void PatchesActive::OnBeginDrag() {
    PatchesOrCucumberActive::OnBeginDrag();
    // The next patch will go to the right eye, so it is mirrored while still in hand.
    if (placedItems.size() == 1) {
        spriteRenderer->SetFlipX(true);
    }
}

void PatchesActive::OnPlacing(HealingBadCircle& item) {
    if (!placedItems.empty()) {
        dynamic_cast<HealingPatches&>(item).sidesEnum = {SidesEnum::LeftSide};
    }
}

void CucumberActive::SetSprite() {
    spriteRenderer->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::cucumber_active));
}

void CucumberActive::OnBeginDrag() {
    PatchesOrCucumberActive::OnBeginDrag();
    CloseEyesDoll();
}

void CucumberActive::OnPlacing(HealingBadCircle& /*item*/) {
    Tell(&IDollSkinningCare::SetOnCucumberOnEyes, true);
}

void CucumberActive::OnHealed() {
    Tell(&IDollSkinningCare::SetOnCucumberOnEyes, false);
    OpenEyes();
}

}  // namespace salon
