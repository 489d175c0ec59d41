#pragma once

#include <functional>
#include <string>

#include "engine/animation/Animation.h"

namespace engine {
class Text;
}

namespace core {

// The buttons that a message asks for, as bits.
struct InfoWindowOptions {
    static constexpr int OPTION_YES = 1;
    static constexpr int OPTION_OK = 2;
    static constexpr int OPTION_NO = 4;
    static constexpr int OPTION_CANCEL = 8;
};

// The message box: a text and up to three buttons. Ask through InfoWindowHandler, which queues the messages.
class InfoWindow final : public engine::Component, public InfoWindowOptions {
public:
    using Callback = std::function<void()>;

    // Called when the current message is done.
    Callback OnHide = [] {};

    void Show(const std::string& text, int options, Callback onYes, Callback onNo, Callback onCancel,
              const std::string& nameForButton);
    void Hide() const { OnHide(); }

    void OnYesClick();
    void OnNoClick();  // Also counts as cancelling.
    void OnCloseClick();
    void OnBgClick();

    static void PlayClickSound();
    const engine::AnimationClip& GetAnimationClip() const { return showAnimation->Clip(); }

private:
    void OnBind() override;
    void OnCreate() override;
    void ArrangeButtons(int options);

    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Animation> showAnimation;
    engine::Ref<engine::Node> okButton;
    engine::Ref<engine::Node> noButton;
    engine::Ref<engine::Node> cancelButton;
    engine::Ref<engine::Text> okButtonText;
    engine::Ref<engine::Text> noButtonText;
    float startOkX = 0;
    float startNoX = 0;

    bool _closeOnBgClick = true;
    Callback _onYes;
    Callback _onNo;
    Callback _onCancel;
};

}  // namespace core
