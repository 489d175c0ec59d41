/*
 * Splits the look of the game into plain structs that GameConfiguration inherits, each with a
 * description that lets the settings be read by field name. The structs hold data alone:
 * GameConfigurator fills them once as part of the whole configuration, and the rest of the game
 * reads them from there. As all the groups end up in one scope, a field name has to be unique
 * across them, and each new field belongs in the description below its struct as well.
 */
#pragma once

#include <vector>

#include "engine/data/Color.h"
#include "engine/data/Describe.h"
#include "engine/render/Sprite.h"

// The colours, sprites and positions of the GameConfiguration, grouped by what they dress.
namespace core {

// Many of these have a counterpart in ColorType, such as windowBgColorDark and
// Window_bg_color_dark. The spellings differ, so neither can be looked up by the other's name.
struct GameColors {
    engine::Color renderCameraBgColor;
    // The capital L is part of the described name, unlike in the fields around it.
    engine::Color LoadingScreenElementsColor;
    engine::Color windowBgColor;
    engine::Color windowBgColorDark;
    engine::Color baseTextColor;
    engine::Color secondTextColor;
    engine::Color deliveryTextColor;
    // This and the next two fit the arguments of ReskinColorableItem::SetColor in order: graphic,
    // text, shadow. The delivery button has the same three.
    engine::Color baseButtonColor;
    engine::Color baseButtonTextColor;
    engine::Color baseButtonTextShadowColor;
    engine::Color deliveryButtonColor;
    engine::Color deliveryButtonTextColor;
    engine::Color deliveryButtonTextShadowColor;
    engine::Color bottomPanelColor;
    engine::Color bottomPanelOutlineColor;
    engine::Color additionalDarkColor;
    engine::Color newItemsNumberBubbleBGColor;
    engine::Color newItemsNumberTextColor;
    // This colour and the two after it have no counterpart in ColorType, so a ReskinColorableItem
    // cannot ask for them by role.
    engine::Color featureItemButtonBgColor;
    engine::Color editModeNameColor;
    engine::Color cabinetModeNameColor;
};
// The empty second argument says that the struct has no bases. A name listed here that is not a
// member fails to compile, but a member left out goes unnoticed and is missing for code that walks
// the description.
BOOST_DESCRIBE_STRUCT(GameColors, (),
                      (renderCameraBgColor, LoadingScreenElementsColor, windowBgColor, windowBgColorDark, baseTextColor,
                       secondTextColor, deliveryTextColor, baseButtonColor, baseButtonTextColor,
                       baseButtonTextShadowColor, deliveryButtonColor, deliveryButtonTextColor,
                       deliveryButtonTextShadowColor, bottomPanelColor, bottomPanelOutlineColor, additionalDarkColor,
                       newItemsNumberBubbleBGColor, newItemsNumberTextColor, featureItemButtonBgColor,
                       editModeNameColor, cabinetModeNameColor))

struct ButtonSprites {
    engine::Sprite backFromMiniGameIcon;
    // Named apart from the arrow in IconSprites, as both become fields of GameConfiguration.
    engine::Sprite buttonArrow;
    engine::Sprite buttonBack;
    engine::Sprite buttonDelete;
    engine::Sprite buttonDelivery;
    engine::Sprite buttonClock;
    engine::Sprite buttonDone;
    engine::Sprite buttonDoubleArrows;
    engine::Sprite buttonNew;
    engine::Sprite buttonPalette;
    engine::Sprite buttonSave;
    engine::Sprite buttonSettings;
    engine::Sprite buttonPetTokens;
    engine::Sprite dailyChallenge;
    engine::Sprite dailyReward;
    engine::Sprite buttonUndo;
    engine::Sprite buttonChangeEffect;
    engine::Sprite buttonContest;
    engine::Sprite buttonInfo;
    engine::Sprite buttonQuestion;
    // Sound, music and tracking each have one sprite for on and one for off, so a new look has to
    // replace them in pairs.
    engine::Sprite buttonSoundOn;
    engine::Sprite buttonSoundOff;
    engine::Sprite buttonMusicOn;
    engine::Sprite buttonMusicOff;
    engine::Sprite trackingOnSprite;
    engine::Sprite trackingOffSprite;
    engine::Sprite buttonWindowClose;
    // The small b in "button" belongs to the described name, so a rename here also changes the key
    // for the settings.
    engine::Sprite dollPlaceLockbutton;
};
BOOST_DESCRIBE_STRUCT(ButtonSprites, (),
                      (backFromMiniGameIcon, buttonArrow, buttonBack, buttonDelete, buttonDelivery, buttonClock,
                       buttonDone, buttonDoubleArrows, buttonNew, buttonPalette, buttonSave, buttonSettings,
                       buttonPetTokens, dailyChallenge, dailyReward, buttonUndo, buttonChangeEffect, buttonContest,
                       buttonInfo, buttonQuestion, buttonSoundOn, buttonSoundOff, buttonMusicOn, buttonMusicOff,
                       trackingOnSprite, trackingOffSprite, buttonWindowClose, dollPlaceLockbutton))

struct ControlSprites {
    engine::Sprite windowBG;
    engine::Sprite featureItemBg;
    engine::Sprite borderDelivery;
    engine::Sprite borderNew;
    engine::Sprite borderSelect;
    engine::Sprite crossPromoBG;
    engine::Sprite sliderHandle;
    // The two tab sprites stand for the two states of one control and should be changed together.
    engine::Sprite activeTab;
    engine::Sprite inactiveTab;
    engine::Sprite dollPlaceLockfillArea;
    engine::Sprite dollPlaceLockcheckMark;
    // Has no partner for the off state in this group, unlike the tabs above.
    engine::Sprite toggleOn;
    engine::Sprite dollNameBG;
    engine::Sprite petNameBG;
    engine::Sprite sendWithEffectButton;
    engine::Sprite itemBadgeIcon;
};
BOOST_DESCRIBE_STRUCT(ControlSprites, (),
                      (windowBG, featureItemBg, borderDelivery, borderNew, borderSelect, crossPromoBG, sliderHandle,
                       activeTab, inactiveTab, dollPlaceLockfillArea, dollPlaceLockcheckMark, toggleOn, dollNameBG,
                       petNameBG, sendWithEffectButton, itemBadgeIcon))

struct IconSprites {
    engine::Sprite beautyBox;
    engine::Sprite beautyBoxSmall;
    engine::Sprite pimboPers;
    engine::Sprite heartSmall;
    engine::Sprite cloud;
    // Three separate fields, not a list, so a fourth place would need a new field and a new entry
    // in the description.
    engine::Sprite place1Sprite;
    engine::Sprite place2Sprite;
    engine::Sprite place3Sprite;
    engine::Sprite iconVideo;
    engine::Sprite iconShop;
    engine::Sprite iconYes;
    engine::Sprite iconNo;
    engine::Sprite iconDelivery;
    engine::Sprite iconShowAd;
    engine::Sprite iconDoll;
    engine::Sprite iconPet;
    engine::Sprite coin;
    // The coin and the diamond each come in three forms, plain, big and sad, which match the first
    // six roles of ReskinSpriteName.
    engine::Sprite coinBig;
    engine::Sprite coinSad;
    engine::Sprite diamond;
    engine::Sprite diamondBig;
    engine::Sprite diamondSad;
    engine::Sprite dailyGift;
    engine::Sprite dailyGiftIcon;
    engine::Sprite iconMail;
    engine::Sprite iconFood;
    engine::Sprite iconFood2;
    engine::Sprite noFood;
    engine::Sprite iconSad;
    engine::Sprite iconSmile;
    engine::Sprite petCloud;
    engine::Sprite cup;
    engine::Sprite iconSideArrow;
    engine::Sprite wonPriseIcon;
    engine::Sprite iconChallenge;
    engine::Sprite arrow;
    engine::Sprite iconHand;
    engine::Sprite glow;
    // The last three fields are lists whose length the data decides. They start empty, so code
    // that takes an element by index has to check the size first.
    std::vector<engine::Sprite> heartClockAnimationFrames;
    std::vector<engine::Sprite> garbageSprites;
    std::vector<engine::Sprite> dailyRewardSprites;
};
BOOST_DESCRIBE_STRUCT(IconSprites, (),
                      (beautyBox, beautyBoxSmall, pimboPers, heartSmall, cloud, place1Sprite, place2Sprite,
                       place3Sprite, iconVideo, iconShop, iconYes, iconNo, iconDelivery, iconShowAd, iconDoll, iconPet,
                       coin, coinBig, coinSad, diamond, diamondBig, diamondSad, dailyGift, dailyGiftIcon, iconMail,
                       iconFood, iconFood2, noFood, iconSad, iconSmile, petCloud, cup, iconSideArrow, wonPriseIcon,
                       iconChallenge, arrow, iconHand, glow, heartClockAnimationFrames, garbageSprites,
                       dailyRewardSprites))

struct CabinetLook {
    // This distance and the next start with usable values, which hold until the settings give
    // others.
    float spaceBetweenShelves = 400;
    float shelfShift = 300;
    float contestRatingItemPortraitShift = 0;
    engine::Sprite bgCabinet;
    engine::Sprite cabinetShelf;
    engine::Sprite dollEditorShelf;
};
BOOST_DESCRIBE_STRUCT(CabinetLook, (),
                      (spaceBetweenShelves, shelfShift, contestRatingItemPortraitShift, bgCabinet, cabinetShelf,
                       dollEditorShelf))

struct UpperBannerLook {
    engine::Sprite upperBannerBG;
    std::vector<engine::Sprite> upperBannerFrames;
    // Nothing here ties its length to that of upperBannerFrames, so code that walks both lists has
    // to check each size.
    std::vector<float> upperBannerFrameIntervals;
    // A factor of 1 keeps the size, where 0 would make the banner vanish.
    float bannerScale = 1;
    engine::Vec2 upperBannerBGPosition;
    engine::Vec2 upperBannerAnimatedPartPosition;
};
BOOST_DESCRIBE_STRUCT(UpperBannerLook, (),
                      (upperBannerBG, upperBannerFrames, upperBannerFrameIntervals, bannerScale, upperBannerBGPosition,
                       upperBannerAnimatedPartPosition))

struct DollRigLook {
    // Each of the ten sprites has a position below with the same stem, as head and headPosition. A
    // new part of the doll needs both.
    engine::Sprite head;
    engine::Sprite body;
    engine::Sprite leftHand;
    engine::Sprite rightHand;
    engine::Sprite leftLeg;
    engine::Sprite rightLeg;
    engine::Sprite bra;
    engine::Sprite pants;
    engine::Sprite shadow;
    engine::Sprite closedEyes;
    // The one position without a sprite of its own, as it stands for the doll and not for a part.
    engine::Vec3 dollPosition;
    engine::Vec3 headPosition;
    engine::Vec3 bodyPosition;
    engine::Vec3 leftHandPosition;
    engine::Vec3 rightHandPosition;
    engine::Vec3 leftLegPosition;
    engine::Vec3 rightLegPosition;
    engine::Vec3 braPosition;
    engine::Vec3 pantsPosition;
    engine::Vec3 shadowPosition;
    engine::Vec3 closedEyesPosition;
    // One on each axis keeps the size as drawn; a zero would flatten the doll along that axis.
    engine::Vec3 dollLocalScale{1, 1, 1};
};
BOOST_DESCRIBE_STRUCT(DollRigLook, (),
                      (head, body, leftHand, rightHand, leftLeg, rightLeg, bra, pants, shadow, closedEyes, dollPosition,
                       headPosition, bodyPosition, leftHandPosition, rightHandPosition, leftLegPosition,
                       rightLegPosition, braPosition, pantsPosition, shadowPosition, closedEyesPosition,
                       dollLocalScale))

struct PetRigLook {
    // The "pet" in front keeps this and petClosedEyes apart from shadow and closedEyes in
    // DollRigLook, which GameConfiguration inherits too.
    engine::Sprite petShadow;
    engine::Sprite petClosedEyes;
    engine::Vec3 petPosition;
    // Container and pet have separate scales, both starting at one, so either can be changed
    // without touching the other.
    engine::Vec3 petContainerLocalScale{1, 1, 1};
    engine::Vec3 petLocalScale{1, 1, 1};
    engine::Vec3 petShadowPosition;
    engine::Vec3 petClosedEyesPosition;
    // Starts as true, so a look without the blinking has to turn it off explicitly.
    bool petBlinkingOnClick = true;
};
BOOST_DESCRIBE_STRUCT(PetRigLook, (),
                      (petShadow, petClosedEyes, petPosition, petContainerLocalScale, petLocalScale, petShadowPosition,
                       petClosedEyesPosition, petBlinkingOnClick))

}  // namespace core
