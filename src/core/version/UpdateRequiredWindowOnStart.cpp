#include "core/version/UpdateRequiredWindowOnStart.h"

#include "core/localization/LocalizableText.h"
#include "core/version/UpdateRequiredWindow.h"

namespace core {

ENGINE_COMPONENT(UpdateRequiredWindowOnStart);

void UpdateRequiredWindowOnStart::OnBind() {
    BaseWindow::OnBind();
    text = Require<LocalizableText>("message");
}

void UpdateRequiredWindowOnStart::_init() {
    BaseWindow::_init();
    OnClick("updateButton", &UpdateRequiredWindowOnStart::OnUpdateClick);
}

void UpdateRequiredWindowOnStart::Show(GameVersionStatus status) {
    _status = status;
    if (status == GameVersionStatus::ActualVersion) {
        Hide();
        return;
    }
    const bool optional = status == GameVersionStatus::UpdateRecommended;
    text->SetKey(optional ? "key.version_update_offer" : "key.version_update_necessary");
    closeButton->SetActive(optional);
    CloseOnBackgroundClick = optional;
    Show();
}

void UpdateRequiredWindowOnStart::OnUpdateClick() {
    PlayClickSoundMethod();
    if (_status == GameVersionStatus::UpdateRecommended) {
        Hide();
    }
    OpenStorePage();
}

}  // namespace core
