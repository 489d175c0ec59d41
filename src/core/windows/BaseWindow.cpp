/*
 * Runs a window from opening to closing. Show prepares the window, raises it above its siblings
 * and records it as the game's opened window; Hide passes that record to the topmost window still
 * active in the same layer. Both keep the hidden flag, which WaitForHide polls once a frame for
 * coroutines that must go on after the window closes.
 */
#include "core/windows/BaseWindow.h"

#include "core/game/GManager.h"
#include "engine/data/Log.h"
#include "engine/input/PointerListener.h"
#include "engine/scene/Settings.h"

namespace core {
namespace {

// Showing a window makes it the last of its layer.
engine::Ref<BaseWindow> TopWindowOf(const engine::Node& layer) {
    // Each later active sibling replaces the one found before, so the last drawn wins. The answer
    // is null when no window of the layer is active.
    engine::Ref<BaseWindow> top;
    for (const auto& node : layer.Children()) {
        if (const auto window = node->Get<BaseWindow>(); window && node->ActiveSelf()) {
            top = window;
        }
    }
    return top;
}

}  // namespace

ENGINE_COMPONENT(BaseWindow);

void BaseWindow::Configure(engine::Settings& settings) {
    settings.Read("CloseOnBackgroundClick", CloseOnBackgroundClick);
    settings.Read("needStandartAnimation", needStandartAnimation);
}

void BaseWindow::OnBind() {
    darkBg = Require("darkBg");
    if (const auto node = GetNode().Find("closeButton")) {
        closeButton = node->Get<engine::Button>();
    }
}

void BaseWindow::_init() {
    if (closeButton) {
        closeButton->onClick.Subscribe(this, &BaseWindow::CloseButtonClick);
    }
    // The backdrop needs no listener in its layout, as one is added when it is lacking.
    darkBg->GetOrAdd<engine::PointerListener>()->onClick.Subscribe(
        this, [this](const engine::PointerEvent& /*event*/) { DarkBGClick(); });
    if (needStandartAnimation) {
        showAnimation = GetNode().GetOrAdd<engine::Animation>();
        // Show plays the clip itself on each opening, so it must not also start on its own.
        showAnimation->SetPlayAutomatically(false);
        showAnimation->SetClip(StandartWindowAnimationClip);
    }
}

void BaseWindow::OpenWith(std::string_view cabinetButtonName) {
    Game().cabinetInterface->Require<engine::Button>(cabinetButtonName)->onClick.Subscribe(this, [this] {
        PlayClickSoundMethod();
        Show();
    });
}

void BaseWindow::Show() {
    hidden = false;
    Init();
    // A window that another one opens must not come up behind it.
    GetNode().SetAsLastSibling();
    SetActive(true);
    engine::Log("Show {} {}", Name(), engine::FlagText(static_cast<bool>(showAnimation)));
    if (showAnimation) {
        showAnimation->Play();
    }
    Game().openedWindow = this;
}

void BaseWindow::Hide() {
    engine::Log("BaseWindow::Hide");
    // This must come before the search below, or TopWindowOf could find the very window that is
    // closing.
    SetActive(false);
    if (Game().openedWindow == this) {
        // A window that this one covered must go on keeping the back key from the screen beneath.
        const auto layer = GetNode().Parent();
        Game().openedWindow = layer ? TopWindowOf(*layer) : nullptr;
    }
    hidden = true;
}

void BaseWindow::CloseButtonClick() {
    PlayClickSoundMethod();
    Hide();
}

void BaseWindow::DarkBGClick() {
    // The sound answers the tap even when CloseOnBackgroundClick is off and the window stays.
    PlayClickSoundMethod();
    if (CloseOnBackgroundClick) {
        Hide();
    }
}

// Call it after Show: a window that was never shown counts as hidden, and the wait would end at
// once.
engine::Routine BaseWindow::WaitForHide() {
    while (!hidden) {
        co_await engine::NextFrame();
    }
}

}  // namespace core
