/*
 * Builds the first set of slots and hands it to the list, and passes subscribing on to the
 * members.
 */
#include "salon/tools/ToolsController.h"

namespace salon {

void ToolsController::CreateObjects(std::vector<SetOfSlotOnTable> setOfSlots, Ref<Node> parent) {
    _toolsCreator.InitData(std::move(setOfSlots), std::move(parent));
    // Made before the list is touched: if this throws, the list stays as it was.
    const Slots slots = _toolsCreator.CreateTools(0);
    _createdSlotsList.OnMainMenuClick();
    _createdSlotsList.AddSlots(slots);
}

void ToolsController::SubscribeComponent() {
    _toolsMover.Subscribe();
    _toolsCreator.Subscribe();
    _currentSelectedTool.Subscribe();
    _createdSlotsList.Subscribe();
}

void ToolsController::UnsubscribeComponent() {
    _toolsMover.Unsubscribe();
    _toolsCreator.Unsubscribe();
    _currentSelectedTool.Unsubscribe();
    _createdSlotsList.Unsubscribe();
}

}  // namespace salon
