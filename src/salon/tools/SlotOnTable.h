#pragma once

#include "salon/tools/FaceCareToolOnTable.h"
#include "salon/tools/ToolsActive.h"

namespace salon {

struct ToolOnTableAndActive {
    Ref<FaceCareToolOnTable> toolOnTable;
    Ref<ToolsActive> toolActive;
};

// One tool's place on the table. Its tool in hand lives under the node "pointToReturn".
//
// Layout: the templates "toolOnTable" and "toolActive".
class SlotOnTable : public core::EntityBehaviour {
public:
    ToolOnTableAndActive setOfTools;

    // Makes the two tools, and introduces them to each other.
    void CreateSetOfTools();
    virtual void SetSprites();

private:
    void Configure(engine::Settings& settings) override;

    engine::Template toolOnTableTemplate;
    engine::Template toolActiveTemplate;
};

// The cream stands in its lid, the node "creamCup", which stays on the table.
class CreamSlot final : public SlotOnTable {
public:
    void SetSprites() override;

private:
    void OnBind() override { creamCup = Require<engine::SpriteRenderer>("creamCup"); }

    Ref<engine::SpriteRenderer> creamCup;
};

}  // namespace salon
