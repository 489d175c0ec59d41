/*
 * Adds one thing to the base window's preparation: the okButton plays the click sound and calls
 * OnOkClick, which hides the window.
 */
#include "core/windows/BaseInfoWindow.h"

namespace core {

ENGINE_COMPONENT(BaseInfoWindow);

void BaseInfoWindow::_init() {
    BaseWindow::_init();
    const auto okButton = Require<engine::Button>("okButton");
    okButton->onClick.Subscribe(this, [this] {
        PlayClickSoundMethod();
        OnOkClick();
    });
}

void BaseInfoWindow::OnOkClick() {
    Hide();
}

}  // namespace core
