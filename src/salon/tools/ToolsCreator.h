#pragma once

#include "core/entities/EventBus.h"
#include "salon/Types.h"
#include "salon/tools/TableData.h"

namespace salon {

class SlotOnTable;
using Slots = std::vector<Ref<SlotOnTable>>;

class IToolsCreator : public virtual core::IGlobalSubscriber {
public:
    virtual void InitData(std::vector<SetOfSlotOnTable> setOfSlots, Ref<Node> parent) = 0;
    // Makes the slots of that screen with their tools. One that fails throws, and leaves none of them behind.
    virtual Slots CreateTools(int index) = 0;
};

class ToolsCreator final : public IToolsCreator {
public:
    void InitData(std::vector<SetOfSlotOnTable> setOfSlots, Ref<Node> parent) override;
    Slots CreateTools(int index) override;

private:
    std::vector<SetOfSlotOnTable> _setOfSlots;
    Ref<Node> _parent;
};

}  // namespace salon
