#include "core/localization/SelectBarItem.h"

namespace core {

ENGINE_COMPONENT(SelectBarItem);

void SelectBarItem::OnBind() {
    image = Require<engine::Image>("image");
    text = Require<engine::Text>("text");
    mouseOverSelection = Require("mouseOverSelection");
}

void SelectBarItem::OnPointerClick(const engine::PointerEvent& /*event*/) {
    // The row is about to move from under the pointer.
    mouseOverSelection->SetActive(false);
    OnClick(id);
}

}  // namespace core
