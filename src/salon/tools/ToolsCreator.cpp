/*
 * Builds the slots of one screen from the layouts given to InitData, which has to be called first.
 */
#include "salon/tools/ToolsCreator.h"

#include "core/entities/EntityCreator.h"
#include "salon/tools/SlotOnTable.h"

namespace salon {

void ToolsCreator::InitData(std::vector<SetOfSlotOnTable> setOfSlots, Ref<Node> parent) {
    _setOfSlots = std::move(setOfSlots);
    _parent = std::move(parent);
}

Slots ToolsCreator::CreateTools(int index) {
    Slots slots;
    try {
        for (const engine::Template& layout : _setOfSlots.at(index).slots) {
            // Listed before its tools are made, so that a slot which fails halfway is destroyed
            // with the others.
            slots.push_back(core::EntityCreator::CreateEntity<SlotOnTable>(layout, _parent));
            slots.back()->CreateSetOfTools();
            slots.back()->SetSprites();
        }
    } catch (...) {
        for (const Ref<SlotOnTable>& slot : slots) {
            slot->GetNode().Destroy();
        }
        throw;
    }
    return slots;
}

}  // namespace salon
