/*
 * Fills the contest's info window with the best reward and styles it from the configuration. The
 * reward view is bound in _init, which has to run before Show; the reward is fetched anew at each
 * Show, so it follows what the contest manager holds at that moment.
 */
#include "contests/weekly/ContestInfoWindow.h"

#include "contests/weekly/ContestManager.h"
#include "contests/weekly/ContestRewardViews.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace contests {

ENGINE_COMPONENT(ContestInfoWindow);

void ContestInfoWindow::_init() {
    BaseWindow::_init();
    rewardView = Require<ContestRewardViewInContestInfoWindow>("rewardView");
    OnClick("okButton", &BaseWindow::CloseButtonClick);
}

void ContestInfoWindow::Show() {
    BaseWindow::Show();
    rewardView->SetRewards({core::Game().contestManager->BestReward()});
}

void ContestInfoWindow::SetConfiguration(const core::GameConfiguration& configuration) {
    Require<engine::Image>("frame")->SetSprite(configuration.windowBG);
    Require<engine::Image>("closeButton")->SetSprite(configuration.buttonWindowClose);
    // The description can consist of several texts, and each needs the colour.
    for (const auto& text : Require("descriptionText")->GetAllInChildren<engine::Text>()) {
        text->SetColor(configuration.baseTextColor);
    }
    Require<engine::Text>("rewardText")->SetColor(configuration.baseTextColor);
}

}  // namespace contests
