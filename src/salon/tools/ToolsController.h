/*
 * Binds the parts of a table together behind a small interface: the creator makes slots, the list
 * keeps them, and the mover shares the selected tool with this controller.
 */
#pragma once

#include "salon/drag/ToolsMover.h"
#include "salon/tools/CreatedSlotsList.h"

namespace salon {

class IToolsController {
public:
    virtual ~IToolsController() = default;

    // Lays the table with the tools of the first screen.
    virtual void CreateObjects(std::vector<SetOfSlotOnTable> setOfSlots, Ref<Node> parent) = 0;
    virtual void DestroyObjects() = 0;
};

// Owns one run's table, and what moves its tools.
class ToolsController final : public IToolsController, public core::IGlobalControllerSubscriber {
public:
    ToolsController(const ToolsMoverData& toolsMoverData, const CreatedSlotsListData& currentToolsOnTableListData)
        : _createdSlotsList(currentToolsOnTableListData), _toolsMover(toolsMoverData, _currentSelectedTool) {}

    void CreateObjects(std::vector<SetOfSlotOnTable> setOfSlots, Ref<Node> parent) override;
    // The creator keeps its sets of slots until CreateObjects replaces them.
    void DestroyObjects() override { _createdSlotsList.RemoveSlots(); }
    void SubscribeComponent() override;
    void UnsubscribeComponent() override;

private:
    // Must stay above the mover, whose constructor takes it: members are built in the order of
    // declaration.
    CurrentSelectedTool _currentSelectedTool;
    CreatedSlotsList _createdSlotsList;
    ToolsCreator _toolsCreator;
    ToolsMover _toolsMover;
};

}  // namespace salon
