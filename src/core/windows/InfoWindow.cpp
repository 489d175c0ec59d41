/*
 * Fills the message box for one question at a time and turns each tap into an answer. Show stores
 * the callbacks and lays out the buttons that the option bits ask for; a click handler runs its
 * callback through Answer and then calls Hide, which reports through OnHide that the box is free.
 * The box does not close itself: whoever sets OnHide decides whether it disappears or shows the
 * next message.
 */
#include "core/windows/InfoWindow.h"

#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace core {
namespace {

// A callback that fails must not leave the box open for good.
void Answer(InfoWindow::Callback callback) {
    InfoWindow::PlayClickSound();
    // An empty callback is allowed and means that the answer needs no action.
    if (callback) {
        engine::Guarded(callback);
    }
}

void MoveTo(engine::Node& button, float x) {
    button.SetAnchoredPosition({x, button.AnchoredPosition().y});
}

}  // namespace

ENGINE_COMPONENT(InfoWindow);

void InfoWindow::OnBind() {
    descriptionText = Require<engine::Text>("descriptionText");
    showAnimation = Require<engine::Animation>();
    okButton = Require("okButton");
    noButton = Require("noButton");
    cancelButton = Require("cancelButton");
    okButtonText = okButton->Require<engine::Text>("label");
    noButtonText = noButton->Require<engine::Text>("label");
}

void InfoWindow::OnCreate() {
    // The layout's positions are saved before ArrangeButtons first moves a button to the middle,
    // so that a later message with both buttons can put them back.
    startOkX = okButton->AnchoredPosition().x;
    startNoX = noButton->AnchoredPosition().x;
    okButton->Require<engine::Button>()->onClick.Subscribe(this, &InfoWindow::OnYesClick);
    noButton->Require<engine::Button>()->onClick.Subscribe(this, &InfoWindow::OnNoClick);
    cancelButton->Require<engine::Button>()->onClick.Subscribe(this, &InfoWindow::OnCloseClick);
    Require<engine::Button>("darkBg")->onClick.Subscribe(this, &InfoWindow::OnBgClick);
}

void InfoWindow::Show(const std::string& text, int options, Callback onYes, Callback onNo, Callback onCancel,
                      const std::string& nameForButton) {
    descriptionText->SetText(text);
    _onYes = std::move(onYes);
    _onNo = std::move(onNo);
    _onCancel = std::move(onCancel);

    // OPTION_OK wins over OPTION_YES when both bits are set, since the two share one button.
    const char* okKey = (options & OPTION_OK) != 0 ? "key.ok" : "key.yes";
    okButtonText->SetText(nameForButton.empty() ? LocalizationManager::GetTextByKey(okKey) : nameForButton);
    noButtonText->SetText(LocalizationManager::GetTextByKey("key.no"));
    ArrangeButtons(options);
    showAnimation->Play();
}

void InfoWindow::ArrangeButtons(int options) {
    const bool hasOk = (options & (OPTION_YES | OPTION_OK)) != 0;
    const bool hasNo = (options & OPTION_NO) != 0;
    _closeOnBgClick = (options & OPTION_CANCEL) != 0;
    okButton->SetActive(hasOk);
    noButton->SetActive(hasNo);
    cancelButton->SetActive(_closeOnBgClick);
    // A button without its partner goes to the middle. Options 12, which is OPTION_NO with
    // OPTION_CANCEL, hide the OK button, put the No button at 0 and let a tap on the background
    // close the box.
    MoveTo(*okButton, hasOk && !hasNo ? 0 : startOkX);
    MoveTo(*noButton, hasNo && !hasOk ? 0 : startNoX);
}

void InfoWindow::OnYesClick() {
    Answer(_onYes);
    // Hide comes last because it may load the next message at once, and that replaces the stored
    // callbacks.
    Hide();
}

void InfoWindow::OnNoClick() {
    Answer(_onNo);
    // Hiding is left to OnCloseClick, so that OnHide is called once for this answer and not twice.
    OnCloseClick();
}

void InfoWindow::OnCloseClick() {
    Answer(_onCancel);
    Hide();
}

void InfoWindow::OnBgClick() {
    if (_closeOnBgClick) {
        PlayClickSound();
        OnCloseClick();
    }
}

void InfoWindow::PlayClickSound() {
    Game().audioManager->PlayPop();
}

}  // namespace core
