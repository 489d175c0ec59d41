/*
 * Draws a day's tile from what the window passes in, and decides nothing about rewards itself.
 * SetConfiguration applies the shared look, Init then sets what depends on the day, and the
 * amounts and the tick for a collected reward come after it.
 */
#include "progression/rewards/DailyRewardItem.h"

#include "core/configuration/GameConfiguration.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace progression {

using engine::Image;
using engine::Text;

ENGINE_COMPONENT(DailyRewardItem);

namespace {

// White at 30 percent opacity, for today and the days to come.
constexpr engine::Color UNCLAIMED_BG{1, 1, 1, 0.3F};

}  // namespace

void DailyRewardItem::Configure(engine::Settings& settings) {
    settings.Read("passedCard", passedCard);
    settings.Read("todayCard", todayCard);
    settings.Read("comingCard", comingCard);
}

void DailyRewardItem::OnBind() {
    gottenCheckMark = Require("gottenCheckMark");
    rays = Require("rays");
    dayNumberText = Require<Text>("dayNumberText");
    rewardAmountText = Require<Text>("rewardAmountText");
    diamondRewardAmountText = Require<Text>("diamondRewardAmountText");
    card = Require<Image>("card");
    bg = Require<Image>("bg");
    selectFrame = Require<Image>("selectFrame");
    rewardImage = Require<Image>("rewardImage");
    coinImage = Require<Image>("coinImage");
    diamondImage = Require<Image>("diamondImage");
}

void DailyRewardItem::SetConfiguration(const core::GameConfiguration& configuration) {
    selectFrame->SetSprite(configuration.borderSelect);
    // Only a starting colour: Init replaces it on tiles that are not passed.
    bg->SetColor(configuration.windowBgColorDark);
    for (const auto& text : {dayNumberText, rewardAmountText, diamondRewardAmountText}) {
        text->SetColor(configuration.baseTextColor);
    }
    coinImage->SetSprite(configuration.coin);
    diamondImage->SetSprite(configuration.diamond);
    gottenCheckMark->Require<Image>()->SetSprite(configuration.buttonDone);
}

void DailyRewardItem::Init(std::string caption, DayStatus dayStatus, int dayNumber) {
    const core::GameConfiguration& configuration = core::Configuration();
    const bool passed = dayStatus == DayStatus::Passed;
    const bool today = dayStatus == DayStatus::Today;

    dayNumberText->SetText(std::move(caption));
    // at() throws when the configuration has no sprite for this day, so the sprite list must be as
    // long as the row of tiles.
    rewardImage->SetSprite(configuration.dailyRewardSprites.at(dayNumber));
    card->SetSprite(passed ? passedCard : (today ? todayCard : comingCard));
    bg->SetColor(passed ? configuration.windowBgColorDark : UNCLAIMED_BG);
    selectFrame->SetActive(today);
    rays->SetActive(today);
    // Today's tile starts without a tick even if its reward is taken, so SetGotten has to follow
    // Init; a later Init clears the tick again.
    gottenCheckMark->SetActive(passed);
}

void DailyRewardItem::SetGotten() {
    gottenCheckMark->SetActive(true);
}

void DailyRewardItem::SetRewardAmount(int amount) {
    rewardAmountText->SetText(std::to_string(amount));
}

void DailyRewardItem::SetDiamondRewardAmount(int amount) {
    diamondRewardAmountText->SetText(std::to_string(amount));
    // With no diamonds, both the number and its icon disappear, rather than showing a 0.
    diamondRewardAmountText->SetActive(amount > 0);
    diamondImage->SetActive(amount > 0);
}

}  // namespace progression
