/*
 * Draws the prize item, shows the reward and has the contest manager pay it, all within one call
 * of Show. If the reward includes an item, the rules may add an alternative reward, which replaces
 * the item on screen once the main view's animation is over. The drawn item and the alternative
 * are kept as fields, so that what is shown and what is paid are the same.
 */
#include "contests/weekly/ContestRewardWindow.h"

#include "contests/weekly/ContestManager.h"
#include "contests/weekly/ContestRewardViews.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/records/FeatureItem.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace contests {
namespace {

using core::Game;

// With preferNew a first draw is made with the flag false. If it finds nothing, or preferNew is
// off, a draw with the flag true decides. The result is null when that one finds nothing either.
const core::FeatureItem* DrawPrizeItem(bool preferNew) {
    constexpr auto PRIZE = core::FeatureItemAccessType::Premium;
    const auto& editor = *Game().dollEditorManager;
    const core::FeatureItem* item = preferNew ? editor.GetRandomItemOfLockType(PRIZE, false) : nullptr;
    return item ? item : editor.GetRandomItemOfLockType(PRIZE, true);
}

// The miniature, which has all of the item's layers and colours.
engine::Sprite PictureOf(const core::FeatureItem* item) {
    // Without an item the sprite is empty.
    return item ? dressup::SmallPictureOf(item->name) : engine::Sprite();
}

}  // namespace

ENGINE_COMPONENT(ContestRewardWindow);

void ContestRewardWindow::OnBind() {
    BaseWindow::OnBind();
    mainRewardView = Require<MainContestRewardViewInContestRewardWindow>("mainRewardView");
    alternativeRewardView = Require<AlternativeRewardViewInContestRewardWindow>("alternativeRewardView");
}

void ContestRewardWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &BaseWindow::CloseButtonClick);
}

void ContestRewardWindow::SetConfiguration(const core::GameConfiguration& configuration) {
    Require<engine::Image>("frame")->SetSprite(configuration.windowBG);
    Require<engine::Text>("descriptionText")->SetColor(configuration.baseTextColor);
    Require<engine::Text>("okButton/label")->SetColor(configuration.baseButtonTextColor);
}

void ContestRewardWindow::Show(const core::RewardData& reward) {
    BaseWindow::Show();
    // Undoes what OnAlternativeRewardAnimationComplete did at an earlier showing, when it swapped
    // the item for the alternative view.
    mainRewardView->ItemReward()->SetActive(true);
    alternativeRewardView->SetActive(false);

    const core::ContestData& rules = Game().contestManager->contestData;
    // Drawn once, before the view is filled, since the picture below and the payment at the end
    // must speak of the same item.
    featureItemReward = reward.giveRandomItem ? DrawPrizeItem(rules.itemsRewardEnabled) : nullptr;
    // Depends on the reward promising an item, not on the draw having found one.
    alternativeReward = reward.giveRandomItem ? rules.alternativeRewardIfHasItem : std::nullopt;
    mainRewardView->SetRewards({{reward}, PictureOf(featureItemReward), alternativeReward, [this] {
                                    OnAlternativeRewardAnimationComplete();
                                }});

    // The alternative is paid on top of the reward, not in its place: 100 coins with an
    // alternative of 20 diamonds make two entries. This happens now, without waiting for the
    // animation or the OK button.
    std::vector<core::RewardData> rewards{reward};
    if (alternativeReward) rewards.push_back(*alternativeReward);
    Game().contestManager->GetReward(rewards, featureItemReward);
}

void ContestRewardWindow::OnAlternativeRewardAnimationComplete() {
    mainRewardView->ItemReward()->SetActive(false);
    alternativeRewardView->SetActive(true);
    // Falls back to a default reward, so that an absent alternative is not read.
    alternativeRewardView->SetRewards({alternativeReward.value_or(core::RewardData())});
}

void ContestRewardWindow::Hide() {
    BaseWindow::Hide();
    // Stops an animation that is still running when the window closes early.
    mainRewardView->ItemReward()->StopAllAnimations();
}

}  // namespace contests
