/*
 * Shows the coins and diamonds of a reward, each in a container that is hidden when there is
 * nothing to win. The views registered here share this code and add their item part in the
 * header's template. Nodes are bound first, then coloured by the configuration, and ShowAmounts
 * fills them for each reward.
 */
#include "contests/weekly/ContestRewardViews.h"

#include "core/configuration/GameConfiguration.h"
#include "engine/data/Substitute.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace contests {

ENGINE_COMPONENT(ContestRewardViewInContestInfoWindow);
ENGINE_COMPONENT(ContestRewardViewInMyContestantCloud);
ENGINE_COMPONENT(MainContestRewardViewInContestRewardWindow);
ENGINE_COMPONENT(AlternativeRewardViewInContestRewardWindow);

void ContestRewardAmounts::Configure(engine::Settings& settings) {
    // The layout can wrap the number in its own text, with {0} as the place for the amount.
    settings.Read("countStringFormat", countStringFormat);
}

void ContestRewardAmounts::OnBind() {
    coinsContainer = Require("coinsContainer");
    coinsText = Require<engine::Text>("coinsText");
    coinsImage = Require<engine::Image>("coinsImage");
    diamondsContainer = Require("diamondsContainer");
    diamondsText = Require<engine::Text>("diamondsText");
    diamondsImage = Require<engine::Image>("diamondsImage");
}

void ContestRewardAmounts::SetConfiguration(const core::GameConfiguration& configuration) {
    coinsText->SetColor(configuration.baseTextColor);
    diamondsText->SetColor(configuration.baseTextColor);
    coinsImage->SetSprite(configuration.coin);
    diamondsImage->SetSprite(configuration.diamond);
}

void ContestRewardAmounts::ShowAmounts(const core::RewardData& reward) {
    coinsText->SetText(engine::Substitute(countStringFormat, reward.coins));
    // The text is written even for an amount that is hidden, so the container's state alone
    // decides what is seen: 0 or less turns it off.
    coinsContainer->SetActive(reward.coins > 0);
    diamondsText->SetText(engine::Substitute(countStringFormat, reward.diamonds));
    diamondsContainer->SetActive(reward.diamonds > 0);
}

}  // namespace contests
