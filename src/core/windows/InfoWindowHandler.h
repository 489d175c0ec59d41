#pragma once

#include <queue>
#include <string>

#include "core/windows/InfoWindow.h"

namespace core {

// The way to the message box. A message waits until those before it are answered.
class InfoWindowHandler final : public engine::Component, public InfoWindowOptions {
public:
    using Callback = InfoWindow::Callback;

    void Init();

    // The texts come translated; an empty `nameForButton` keeps the usual caption. After `onNo`, `onCancel` runs too.
    // The callbacks are kept until the player answers, so they should hold a Ref to anything that may go meanwhile.
    void ShowWindow(std::string text, int options, Callback onYes = {}, Callback onNo = {}, Callback onCancel = {},
                    std::string nameForButton = {});
    bool IsShowing() const { return _showing; }

    const engine::AnimationClip& GetAnimationClip() const { return infoWindow->GetAnimationClip(); }

private:
    struct QueuedWindow {
        std::string text;
        int options = 0;
        Callback OnYes;
        Callback OnNo;
        Callback OnCancel;
        std::string nameForButton;
    };

    void OnBind() override;
    void OnWindowHide();
    void ShowNext();

    engine::Ref<InfoWindow> infoWindow;
    std::queue<QueuedWindow> queue;
    bool _showing = false;
};

}  // namespace core
