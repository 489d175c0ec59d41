/*
 * Fills the submission panel: a doll's picture and effect or the invitation, plus a cloud with the
 * reward in the configured look. The picture is left to RemotePicture, and SetData switches
 * between the two containers.
 */
#include "contests/weekly/YourCandidateForTheNextContestItem.h"

#include "contests/weekly/ContestEffect.h"
#include "contests/weekly/ContestRewardViews.h"
#include "contests/weekly/RemotePicture.h"
#include "core/configuration/GameConfiguration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace contests {

ENGINE_COMPONENT(MyContestantTextCloud);
ENGINE_COMPONENT(YourCandidateForTheNextContestItem);

void MyContestantTextCloud::SetRewards(const core::RewardData& reward) {
    // The view takes a list, so the single reward is wrapped in one.
    Require<ContestRewardViewInMyContestantCloud>("rewardView")->SetRewards({reward});
}

void MyContestantTextCloud::SetConfiguration(const core::GameConfiguration& configuration) {
    Require<engine::Image>("cloudImage")->SetSprite(configuration.cloud);
    Require<engine::Text>("text")->SetColor(configuration.secondTextColor);
}

void YourCandidateForTheNextContestItem::OnBind() {
    picture = Require<RemotePicture>("picture");
    parentForAnimation = Require<ContestEffect>("parentForEffect");
    cloud = Require<MyContestantTextCloud>("cloud");
    noChosenDollContainer = Require("noChosenDollContainer");
    chosenDollContainer = Require("chosenDollContainer");
}

void YourCandidateForTheNextContestItem::SetData(const engine::Sprite& sprite, const std::string& url) {
    // Show also drops an earlier address, so a late download cannot replace the sprite. Load with
    // an empty address only clears the picture, and its loading sign is then hidden along with
    // chosenDollContainer.
    sprite ? picture->Show(sprite) : picture->Load(url);
    const bool chosen = sprite || !url.empty();
    chosenDollContainer->SetActive(chosen);
    noChosenDollContainer->SetActive(!chosen);
}

void YourCandidateForTheNextContestItem::SetEffect(const std::string& effectId) {
    parentForAnimation->Show(effectId);
}

}  // namespace contests
