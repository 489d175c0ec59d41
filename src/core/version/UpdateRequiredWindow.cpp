#include "core/version/UpdateRequiredWindow.h"

#include "core/configuration/ApplicationSettingsObject.h"
#include "platform/ILinks.h"
#include "platform/Services.h"

namespace core {

ENGINE_COMPONENT(UpdateRequiredWindow);

void UpdateRequiredWindow::_init() {
    BaseWindow::_init();
    OnClick("updateButton", &UpdateRequiredWindow::OnUpdateClick);
}

void UpdateRequiredWindow::OnUpdateClick() {
    PlayClickSoundMethod();
    Hide();
    OpenStorePage();
}

void OpenStorePage() {
    platform::Services::Get<platform::ILinks>().Open(BuildSettings().applicationLink);
}

}  // namespace core
