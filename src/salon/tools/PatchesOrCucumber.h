#pragma once

#include "salon/problems/BadCircle.h"
#include "salon/tools/FaceCareToolOnTable.h"
#include "salon/tools/HealingBadCircle.h"
#include "salon/tools/ToolBehaviours.h"
#include "salon/tools/ToolsActive.h"

namespace salon {

class PatchesOrCucumberOnTable : public FaceCareToolOnTable {
protected:
    PatchesOrCucumberOnTable() : FaceCareToolOnTable(ProblemKind::Of<BadCircle>()) {}
};

class PatchesOnTable final : public PatchesOrCucumberOnTable {
public:
    void SetSprite() override;
};

class CucumberOnTable final : public PatchesOrCucumberOnTable {
public:
    void SetSprite() override;
};

// A tool that does nothing while it is dragged, and leaves an item on the eye over which it is dropped. A pair of its
// items heals the dark circles. Then all items fall off, also a single one of the other tool.
//
// Layout: "healingBadCircle" (the item's template) and "timeHealing".
class PatchesOrCucumberActive : public ToolActiveAppearingOnDrag, public IBadCircleHealing {
public:
    void OnBeginDrag() override;
    void OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) override;
    void FightAgainst(Vec2 againstPos) override;
    void OnHealingStarted(float timeInSeconds) override;

protected:
    std::vector<Ref<HealingBadCircle>> placedItems;

private:
    void Configure(engine::Settings& settings) override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    Routine Drop(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable);
    Routine Heal(float seconds);

    // An item is about to look for its eye.
    virtual void OnPlacing(HealingBadCircle& item) = 0;
    virtual void OnDroppedElsewhere() {}
    virtual void OnHealed() {}

    engine::Template healingBadCircle;
    float timeHealing = 2;
    bool _onPos = false;  // This drop placed an item.
    bool _draggingNow = false;
    engine::RoutineHandle healing;
};

class PatchesActive final : public PatchesOrCucumberActive {
public:
    void OnBeginDrag() override;
    void SetSprite() override;

private:
    void OnPlacing(HealingBadCircle& item) override;
};

// The doll keeps her eyes shut while a slice is in hand or lies on them.
class CucumberActive final : public PatchesOrCucumberActive, public IToolClosingEyes {
public:
    void OnBeginDrag() override;
    void SetSprite() override;

private:
    void OnPlacing(HealingBadCircle& item) override;
    void OnDroppedElsewhere() override { OpenEyes(); }
    void OnHealed() override;
};

}  // namespace salon
