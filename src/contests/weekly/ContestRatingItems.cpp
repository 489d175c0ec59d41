/*
 * Draws the entries of the leaderboard: contestant rows, group headings with their reward, and the
 * hearts that stand for skipped places. Each kind binds its layout nodes in OnBind and takes its
 * colours and sprites from the configuration when it is created. A row is then filled by SetData,
 * which can put off the picture until Enable asks for it. A tap passes the row's portrait, score
 * text and ids to the contestant's window.
 */
#include "contests/weekly/ContestRatingItems.h"

#include "contests/effects/DollEffectInfo.h"
#include "contests/weekly/ContestEffect.h"
#include "contests/weekly/ContestManager.h"
#include "contests/weekly/ContestantDollWindow.h"
#include "contests/weekly/RemotePicture.h"
#include "contests/weekly/ServerManager.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/data/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryReSkinConfiguration.h"

namespace contests {

using core::Game;
using core::LocalizationManager;

ENGINE_COMPONENT(ContestRatingItem);
ENGINE_COMPONENT(ContestRatingGroupItem);
ENGINE_COMPONENT(ContestRatingDelimiter);

void AbstractContestRatingItem::OnCreate() {
    // The overrides write to nodes that OnBind has looked up, so binding has to come before
    // creation.
    SetConfiguration(core::Configuration());
}

void ContestRatingItem::OnBind() {
    container = Require("container");
    bgImage = Require<engine::Image>("bgImage");
    placeImage = Require<engine::Image>("placeImage");
    placeTextBg = Require("placeTextBg");
    placeText = Require<engine::Text>("placeText");
    picture = Require<RemotePicture>("picture");
    ratingText = Require<engine::Text>("ratingText");
    heartImage = Require<engine::Image>("heartImage");
    effectIcon = Require<engine::Image>("effectIcon");
    ownTag = Require("ownTag");
}

void ContestRatingItem::SetConfiguration(const core::GameConfiguration& configuration) {
    placeText->SetColor(configuration.baseTextColor);
    ratingText->SetColor(configuration.baseTextColor);
    Require<engine::Image>("loadingImage")->SetColor(configuration.baseTextColor);
    heartImage->SetSprite(configuration.heartSmall);
    // The medals are kept because the place is not known yet; ShowPlace picks one of them later.
    place1Sprite = configuration.place1Sprite;
    place2Sprite = configuration.place2Sprite;
    place3Sprite = configuration.place3Sprite;
    engine::Node& portrait = picture->Portrait()->GetNode();
    // The configuration moves the portrait vertically; its horizontal position stays as the layout
    // has it.
    portrait.SetAnchoredPosition({portrait.AnchoredPosition().x, configuration.contestRatingItemPortraitShift});
}

// Arguments can be left out one by one: a negative place, an empty sprite with an empty address,
// or a score below LOWEST_SCORE leaves that part of the row as it was. The ids, the background and
// the own tag are set on every call.
void ContestRatingItem::SetData(int place, const engine::Sprite& sprite, const std::string& pictureUrl, int score,
                                const std::string& hardwareId, bool dontLoadNow, const std::string& effectId) {
    constexpr float BACKGROUND_ALPHA = 0.51F;
    _hardwareId = hardwareId;
    _effectId = effectId;
    if (place >= 0) ShowPlace(place);
    // A sprite wins over an address, and portraitUrl is then left alone.
    if (sprite) {
        picture->Show(sprite);
    } else if (!pictureUrl.empty()) {
        portraitUrl = pictureUrl;
        // With dontLoadNow the address is just remembered in portraitUrl, and Enable starts the
        // loading later.
        dontLoadNow ? picture->Clear() : LoadPicture(pictureUrl);
    }
    // LOWEST_SCORE itself still counts as a score: -999,999,999 is shown, while -1,000,000,000
    // keeps the old text.
    if (score >= LOWEST_SCORE) SetScore(score);

    // The player's own row is told apart by its user id; it gets the tinted background and the
    // tag.
    const bool own = hardwareId == Game().serverManager->GetHardwareId();
    const engine::Color background = own ? core::Configuration().deliveryButtonColor : engine::Color::WHITE;
    bgImage->SetColor(background.WithAlpha(BACKGROUND_ALPHA));
    ownTag->SetActive(own);

    if (const DollEffectInfo* effect = FindEffect(effectId)) effectIcon->SetSprite(effect->miniatureIcon);
    // The icon is on exactly when it holds a sprite, so a row that has never had an effect shows
    // no blank image.
    effectIcon->SetActive(static_cast<bool>(effectIcon->GetSprite()));
}

void ContestRatingItem::ShowPlace(int place) {
    const std::array medals{&place1Sprite, &place2Sprite, &place3Sprite};
    // Places 1 to 3 get a medal, place 2 taking medals[1]. Place 0 and places from 4 on show the
    // number's background instead. The signed size keeps the comparison with an int free of sign
    // trouble.
    const bool hasMedal = place >= 1 && place <= std::ssize(medals);
    placeText->SetText(std::to_string(place));
    placeTextBg->SetActive(!hasMedal);
    placeImage->SetActive(hasMedal);
    if (hasMedal) placeImage->SetSprite(*medals[place - 1]);
}

void ContestRatingItem::SetScore(int score) {
    const core::ContestData& rules = Game().contestManager->contestData;
    // The sum is made in 64 bits, so a score of 2,000,000,000 with 500,000,000 added reads
    // 2500000000 and does not overflow an int. The addition changes the text alone; the score
    // itself is not stored in the row.
    ratingText->SetText(std::to_string(std::int64_t{score} + (rules.trickUser ? rules.addScoreToAllContestants : 0)));
}

void ContestRatingItem::LoadPicture(const std::string& url) {
    picture->Load(url);
}

bool ContestRatingItem::IsImageLoaded() const {
    return picture->IsLoaded();
}

void ContestRatingItem::Enable() {
    container->SetActive(true);
    // An address that the picture already has is not asked for again, so enabling a row twice
    // while its picture loads starts one load.
    if (!IsImageLoaded() && picture->Url() != portraitUrl) LoadPicture(portraitUrl);
}

void ContestRatingItem::Disable() {
    container->SetActive(false);
}

void ContestRatingItem::PreparePicture() const {
    picture->Prepare();
}

void ContestRatingItem::OnPointerClick(const engine::PointerEvent& /*event*/) {
    engine::Log("ContestRatingItem::OnPointerClick {} {}", ratingText->GetText(), _hardwareId);
    Game().audioManager->PlayPop();
    // The window gets the text as shown, with the added score already in it, and the portrait's
    // image itself, from which it takes the sprite.
    Game().contestantDollWindow->Show(picture->Portrait(), ratingText->GetText(), _hardwareId, _effectId);
}

void ContestRatingGroupItem::OnBind() {
    groupNameText = Require<engine::Text>("groupNameText");
    textReward = Require<engine::Text>("textReward");
    coinCountText = Require<engine::Text>("coinsText");
    diamondCountText = Require<engine::Text>("diamondsText");
    itemReward = Require("itemReward");
}

void ContestRatingGroupItem::SetConfiguration(const core::GameConfiguration& configuration) {
    for (const auto& text : {groupNameText, textReward, coinCountText, diamondCountText}) {
        text->SetColor(configuration.baseTextColor);
    }
    Require<engine::Image>("coinsImage")->SetSprite(configuration.coin);
    Require<engine::Image>("diamondsImage")->SetSprite(configuration.diamond);
    Require<engine::Image>("itemView")->SetSprite(configuration.diaryConfiguration->outfitIcon);
    Require<engine::Image>("itemBadge")->SetSprite(configuration.itemBadgeIcon);
}

// Unlike the reward views in the windows, a heading keeps amounts of zero and writes them as "0".
// The item part alone is hidden when the group wins no item.
void ContestRatingGroupItem::Init(const core::ContestantsRangeGroup& group) {
    const core::RewardData& reward = group.RewardData();
    itemReward->SetActive(reward.giveRandomItem);
    coinCountText->SetText(std::to_string(reward.coins));
    diamondCountText->SetText(std::to_string(reward.diamonds));
    groupNameText->SetText(LocalizationManager::GetTextByKey(group.LocaleKey()));
    textReward->SetText(LocalizationManager::GetTextByKey("key.contest_reward"));
}

void ContestRatingDelimiter::OnBind() {
    // The hearts are found by type and not by name, so the layout decides how many there are.
    icons = GetNode().GetAllInChildren<engine::Image>();
}

void ContestRatingDelimiter::SetConfiguration(const core::GameConfiguration& configuration) {
    for (const auto& icon : icons) icon->SetSprite(configuration.heartSmall);
}

}  // namespace contests
