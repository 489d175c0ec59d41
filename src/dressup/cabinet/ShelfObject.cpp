/*
 * Finds both nodes once, at initialisation; a layout without a body merely has its visibility
 * remembered.
 */
#include "dressup/cabinet/ShelfObject.h"

namespace dressup {

void ShelfObject::_init() {
    rectTransform = &GetNode();
    body = GetNode().FindChild("body");
}

void ShelfObject::SetVisibility(bool visible) {
    cashedVisibility = visible;
    if (body) {
        body->SetActive(visible);
    }
}

}  // namespace dressup
