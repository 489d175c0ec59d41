/*
 * Each answer button stores its choice and closes the window, while the details button opens
 * another window and records no answer.
 */
#include "core/settings/ShareDataQuestionWindow.h"

#include "core/game/GManager.h"
#include "core/settings/PrivacyChoices.h"

namespace core {

ENGINE_COMPONENT(ShareDataQuestionWindow);

void ShareDataQuestionWindow::_init() {
    BaseWindow::_init();
    OnClick("yesButton", &ShareDataQuestionWindow::OnYesClick);
    OnClick("noButton", &ShareDataQuestionWindow::OnNoClick);
    OnClick("detailsButton", &ShareDataQuestionWindow::OnDetailsClick);
}

void ShareDataQuestionWindow::OnYesClick() {
    // The answer is stored before closing, because start-up waits for this window to hide and then
    // reads the stored value.
    PrivacyChoices::AnswerShareData(true);
    CloseButtonClick();
}

void ShareDataQuestionWindow::OnNoClick() {
    PrivacyChoices::AnswerShareData(false);
    CloseButtonClick();
}

void ShareDataQuestionWindow::OnDetailsClick() {
    Game().shareDataDetailsWindow->Show();
}

}  // namespace core
