/*
 * Holds the two forms of one tool, the one on the table and the one in hand, for the length of a
 * drag. ToolsMover::SetEntity writes both before the drag begins and reads them back as it goes
 * on. Nothing here clears them, so they outlast the drag.
 */
#pragma once

#include "core/entities/EventBus.h"
#include "salon/problems/IBadOnFace.h"
#include "salon/tools/FaceCareToolOnTable.h"
#include "salon/tools/ToolsActive.h"

namespace salon {

class ICurrentSelectedTool : public virtual core::IGlobalSubscriber {
public:
    virtual Ref<ToolsActive> LastToolDragging() const = 0;
    virtual void SetLastToolDragging(Ref<ToolsActive> tool) = 0;
    virtual Ref<FaceCareToolOnTable> LastPickedToolOnTable() const = 0;
    virtual void SetLastPickedToolOnTable(Ref<FaceCareToolOnTable> tool) = 0;
    virtual void OnMeetSomethingBad(const IBadOnFace& somethingBadOnFace) = 0;
};

// Remembers the tool of the latest drag, and sets it to fight what it meets.
class CurrentSelectedTool final : public ICurrentSelectedTool {
public:
    Ref<ToolsActive> LastToolDragging() const override { return inHand; }
    void SetLastToolDragging(Ref<ToolsActive> tool) override { inHand = std::move(tool); }
    Ref<FaceCareToolOnTable> LastPickedToolOnTable() const override { return onTable; }
    void SetLastPickedToolOnTable(Ref<FaceCareToolOnTable> tool) override { onTable = std::move(tool); }
    void OnMeetSomethingBad(const IBadOnFace& somethingBadOnFace) override {
        // Only the position goes on to the tool, so the caller publishes the problem itself
        // beforehand, as FounderBadEntity does. A tool must be in hand by now.
        inHand->FightAgainst(somethingBadOnFace.Position());
    }

private:
    Ref<ToolsActive> inHand;
    Ref<FaceCareToolOnTable> onTable;
};

}  // namespace salon
