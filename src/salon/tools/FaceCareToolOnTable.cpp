/*
 * Turns a tap on the table into a bounce of the tool in hand, and a drag into an announcement of
 * the problem kind to treat. The vanishing variant also hides its table picture meanwhile, and
 * _isBounceNow keeps bounce and drag from undoing each other's change.
 */
#include "salon/tools/FaceCareToolOnTable.h"

#include "salon/Bus.h"
#include "salon/problems/SomethingBadOnFaceList.h"
#include "salon/tools/ToolsActive.h"

namespace salon {

void FaceCareToolOnTable::OnPointerClick(const engine::PointerEvent& event) {
    if (!event.dragging && !toolActive->IsMovingToPlace()) {
        StartRoutine(OnClick());
    }
}

Routine FaceCareToolOnTable::OnClick() {
    return toolActive->Bounce();
}

void FaceCareToolOnTable::OnBeginDrag() {
    Tell(&ISomethingBadOnFaceList::SetAgainst, against);
}

void ToolVanishingOnDrag::OnBeginDrag() {
    FaceCareToolOnTable::OnBeginDrag();
    StartRoutine(HideAfterBounce());
}

Routine ToolVanishingOnDrag::HideAfterBounce() {
    // OnClick shows the picture again when its bounce ends, so hiding it any earlier would be
    // undone.
    co_await engine::While([this] { return _isBounceNow; });
    toolOnTableRenderer->SetEnabled(false);
}

void ToolVanishingOnDrag::OnEndDrag() {
    // If the tool is already being dragged again, its place stays empty.
    if (!ToolActive()->IsDraggedNow()) {
        toolOnTableRenderer->SetEnabled(true);
    }
}

Routine ToolVanishingOnDrag::OnClick() {
    if (std::exchange(_isBounceNow, true)) {
        co_return;
    }
    toolOnTableRenderer->SetEnabled(false);
    co_await ToolActive()->Bounce();
    _isBounceNow = false;
    toolOnTableRenderer->SetEnabled(true);
}

}  // namespace salon
