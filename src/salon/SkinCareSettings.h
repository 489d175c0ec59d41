#pragma once

#include "core/configuration/PositionsSettings.h"
#include "engine/render/Sprite.h"
#include "salon/Types.h"
#include "salon/problems/CreatorData.h"
#include "salon/tools/TableData.h"

namespace salon {

// What a run of the salon is made of. The templates and records are layout settings under their own names.
class SkinCareSettings final : public engine::Component {
public:
    Ref<Node> parentForDoll;
    engine::Template doll;
    Ref<Node> parentForTools;
    std::vector<SetOfSlotOnTable> slotsOnTable;  // One for each screen.
    ToolsMoverData toolsMoverData;
    CreatedSlotsListData currentToolsOnTableListData;
    AcneCreatorData acneCreatorData;
    DirtCreatorData dirtCreatorData;
    BadCircleCreatorData badCircleCreatorData;
    MaskCreatorData maskCreatorData;
    EyebrowHairsCreatorData eyebrowHairsCreatorData;
    core::PositionsSettings PositionsSetting;

    // Taken from the doll at every start.
    engine::Sprite maskSprite;
    float pixelsPerUnit = 0;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
};

// Marks a node of the salon, and does nothing.
class BeautyCareSettings final : public engine::Component {};

}  // namespace salon
