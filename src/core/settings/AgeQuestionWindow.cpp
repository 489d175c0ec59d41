/*
 * Ties each button to an answer, which it stores through PrivacyChoices before closing the window,
 * so that whatever closing sets off already finds the answer in place.
 */
#include "core/settings/AgeQuestionWindow.h"

#include "core/settings/PrivacyChoices.h"

namespace core {

ENGINE_COMPONENT(AgeQuestionWindow);

void AgeQuestionWindow::_init() {
    BaseWindow::_init();
    OnClick("yesButton", &AgeQuestionWindow::OnYesClick);
    OnClick("noButton", &AgeQuestionWindow::OnNoClick);
}

void AgeQuestionWindow::OnYesClick() {
    PrivacyChoices::AnswerAge(true);
    CloseButtonClick();
}

void AgeQuestionWindow::OnNoClick() {
    PrivacyChoices::AnswerAge(false);
    CloseButtonClick();
}

}  // namespace core
