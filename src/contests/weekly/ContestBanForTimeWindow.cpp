/*
 * Shows the two ban notices, which their okButton closes. Show sets the text before it opens the
 * window, so that the message of an earlier call does not appear first; an empty message gives way
 * to the localized usual one.
 */
#include "contests/weekly/ContestBanForTimeWindow.h"

#include "core/localization/LocalizationManager.h"
#include "engine/ui/Text.h"

namespace contests {

ENGINE_COMPONENT(ContestBanForTimeWindow);
ENGINE_COMPONENT(ContestBannedForAWeekWindow);

void ContestBanForTimeWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &BaseWindow::CloseButtonClick);
}

void ContestBanForTimeWindow::Show(const std::string& message) {
    const std::string usual =
        core::LocalizationManager::GetTextByKey("key.contest_ban_user_description", "You are banner for a while.");
    Require<engine::Text>("message")->SetText(message.empty() ? usual : message);
    BaseWindow::Show();
}

void ContestBannedForAWeekWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &BaseWindow::CloseButtonClick);
}

}  // namespace contests
