#pragma once

#include <functional>

#include "core/utility/Initializable.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"

namespace core {

// The base of the game's windows, whose layouts start from kit/window. A window stays in the scene and is shown and
// hidden; it prepares itself on its first Show. An override of a hook or of _init calls this class's first.
//
// Layout: "CloseOnBackgroundClick" and "needStandartAnimation", both true by default.
class BaseWindow : public Initializable {
public:
    // Start-up sets both. Until then windows are silent and simply appear.
    static inline engine::AnimationClip StandartWindowAnimationClip;
    static inline std::function<void()> PlayClickSoundMethod = [] {};

    virtual void Show();
    virtual void Hide();
    virtual void CloseButtonClick();
    virtual void DarkBGClick();

    bool Hidden() const { return hidden; }
    engine::Routine WaitForHide();

protected:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void _init() override;

    // Calls the handler for each tap on the button of that name, and answers the button.
    template <class Window>
    engine::Ref<engine::Button> OnClick(std::string_view buttonName, void (Window::*handler)()) {
        const auto button = Require<engine::Button>(buttonName);
        button->onClick.Subscribe(static_cast<Window*>(this), handler);
        return button;
    }

    // Has the cabinet's button of that name click and show this window. For OnCreate, as _init waits for the first
    // Show.
    void OpenWith(std::string_view cabinetButtonName);

    engine::Ref<engine::Button> closeButton;  // Some windows have none.
    engine::Ref<engine::Node> darkBg;
    bool CloseOnBackgroundClick = true;
    bool needStandartAnimation = true;

private:
    engine::Ref<engine::Animation> showAnimation;
    bool hidden = true;
};

}  // namespace core
