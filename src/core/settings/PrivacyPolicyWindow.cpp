/*
 * Records the acceptance as the window hides, and hands both link buttons on to the settings
 * window.
 */
#include "core/settings/PrivacyPolicyWindow.h"

#include "core/game/GManager.h"
#include "core/settings/PrivacyChoices.h"
#include "core/settings/SettingsWindow.h"

namespace core {

ENGINE_COMPONENT(PrivacyPolicyWindow);

void PrivacyPolicyWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &BaseWindow::CloseButtonClick);
    OnClick("privacyPolicyButton", &PrivacyPolicyWindow::PrivacyPolicyClick);
    OnClick("termsOfUseButton", &PrivacyPolicyWindow::TermsOfUseClick);
}

void PrivacyPolicyWindow::Hide() {
    // Done here and not in the button's handler, so that every way of closing that goes through
    // Hide counts.
    PrivacyChoices::AcceptPolicy();
    BaseWindow::Hide();
}

void PrivacyPolicyWindow::PrivacyPolicyClick() {
    Game().settingsWindow->PrivacyPolicyClick();
}

void PrivacyPolicyWindow::TermsOfUseClick() {
    Game().settingsWindow->TermsOfUseClick();
}

}  // namespace core
