#pragma once

#include "core/version/GameVersionManager.h"
#include "core/windows/BaseWindow.h"

namespace core {

class LocalizableText;

// Offers a newer build at start-up. When the update is required, nothing closes the window.
class UpdateRequiredWindowOnStart final : public BaseWindow {
public:
    using BaseWindow::Show;
    void Show(GameVersionStatus status);
    void OnUpdateClick();

private:
    void OnBind() override;
    void _init() override;

    engine::Ref<LocalizableText> text;
    GameVersionStatus _status = GameVersionStatus::ActualVersion;
};

}  // namespace core
