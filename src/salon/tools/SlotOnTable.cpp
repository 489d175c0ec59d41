/*
 * Builds a slot's pair of tools from its two templates and gives them their pictures.
 * CreateSetOfTools has to run before SetSprites, which uses both tools.
 */
#include "salon/tools/SlotOnTable.h"

#include "core/entities/EntityCreator.h"
#include "engine/scene/Settings.h"
#include "salon/assets/TexturesHandler.h"

namespace salon {

ENGINE_COMPONENT(SlotOnTable);
ENGINE_COMPONENT(CreamSlot);

void SlotOnTable::Configure(engine::Settings& settings) {
    settings.Read("toolOnTable", toolOnTableTemplate);
    settings.Read("toolActive", toolActiveTemplate);
}

void SlotOnTable::CreateSetOfTools() {
    const Ref<Node> pointToReturn = Require("pointToReturn");
    setOfTools.toolOnTable = core::EntityCreator::CreateEntity<FaceCareToolOnTable>(toolOnTableTemplate, Transform());
    // Unlike the table's half, which hangs under the slot itself, this one hangs under the return
    // point, the same node that the table's half is given below.
    setOfTools.toolActive = core::EntityCreator::CreateEntity<ToolsActive>(toolActiveTemplate, pointToReturn);
    setOfTools.toolOnTable->SetToolActive(setOfTools.toolActive);
    setOfTools.toolOnTable->SetPointToReturn(pointToReturn);
}

void SlotOnTable::SetSprites() {
    setOfTools.toolOnTable->SetSprite();
    setOfTools.toolActive->SetSprite();
}

void CreamSlot::SetSprites() {
    SlotOnTable::SetSprites();
    creamCup->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::cream_lid));
}

}  // namespace salon
