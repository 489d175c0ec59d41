/*
 * Fills the salon's settings from its layout and finds the two nodes that the doll and the tools
 * hang from. The maskSprite and pixelsPerUnit fields aren't read here, because they come from the
 * doll.
 */
#include "salon/SkinCareSettings.h"

#include "engine/scene/Settings.h"

namespace salon {

ENGINE_COMPONENT(SkinCareSettings);
ENGINE_COMPONENT(BeautyCareSettings);

void SkinCareSettings::Configure(engine::Settings& settings) {
    settings.Read("doll", doll);
    settings.Read("slotsOnTable", slotsOnTable);
    settings.Read("toolsMoverData", toolsMoverData);
    settings.Read("currentToolsOnTableListData", currentToolsOnTableListData);
    settings.Read("acneCreatorData", acneCreatorData);
    settings.Read("dirtCreatorData", dirtCreatorData);
    settings.Read("badCircleCreatorData", badCircleCreatorData);
    settings.Read("maskCreatorData", maskCreatorData);
    settings.Read("eyebrowHairsCreatorData", eyebrowHairsCreatorData);
    // The positions have a loader of their own in core and don't come from these layout settings.
    PositionsSetting = core::LoadPositionsSettings();
}

void SkinCareSettings::OnBind() {
    parentForDoll = Require("parentForDoll");
    parentForTools = Require("parentForTools");
}

}  // namespace salon
