#pragma once

#include "salon/tools/FaceCareToolOnTable.h"
#include "salon/tools/ToolsActive.h"

namespace salon {

class CottonOnTable final : public FaceCareToolOnTable {
public:
    CottonOnTable();
    void SetSprite() override;
};

// The cotton pad wipes a smudge once each time it is rubbed across it.
class CottonActive final : public ToolActiveAppearingOnDrag {
public:
    void FightAgainst(Vec2 againstPos) override;
    void SetSprite() override;
};

}  // namespace salon
