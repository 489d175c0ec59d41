/*
 * Passes each drag callback to ScrollView and then raises the matching event with the same pointer
 * data, so subscribers find the view as the drag has left it.
 */
#include "core/controls/ScrollRectWithDelegates.h"

namespace core {

ENGINE_COMPONENT(ScrollRectWithDelegates);

void ScrollRectWithDelegates::OnBeginDrag(const engine::PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    OnBeginDragEvent.Raise(event);
}

void ScrollRectWithDelegates::OnDrag(const engine::PointerEvent& event) {
    ScrollView::OnDrag(event);
    OnDragEvent.Raise(event);
}

void ScrollRectWithDelegates::OnEndDrag(const engine::PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    OnEndDragEvent.Raise(event);
}

}  // namespace core
