/*
 * Gathers the sprites and text colours that dress the diary's windows, panels and buttons, as
 * plain data without logic. ButtonOpenDiaryWindow and DiaryMainPriseForDollWindow reach it through
 * GameConfiguration's diaryConfiguration and hand single members to their views. The description
 * at the end lists the members for Boost.Describe, so that generic code can go through them by
 * name.
 */
#pragma once

#include "engine/data/Color.h"
#include "engine/data/Describe.h"
#include "engine/render/Sprite.h"

namespace progression {

// The diary's sprites and colours: "diaryConfiguration" of settings/game.json.
struct DiaryReSkinConfiguration {
    engine::Sprite checkBox;
    engine::Sprite diaryBg;
    engine::Sprite checkmark;
    engine::Sprite closeBtnInDairy;
    engine::Sprite closeBtnInWindows;
    engine::Sprite openDiaryBtn;
    // The main prize window puts this on the button for the single prize, and diaryBtnAd on the
    // doubling one.
    engine::Sprite diaryBtnGetCycle;
    engine::Sprite diaryBtnGet;
    engine::Sprite diaryBtnAd;
    engine::Sprite diaryPopup;
    engine::Sprite rewardAdIcon;
    engine::Sprite progressBarBgInMainMenu;
    engine::Sprite progressBarBgInDiary;
    engine::Sprite progressBarFillInMainMenu;
    engine::Sprite progressBarFillInDiary;
    engine::Sprite decorator1;
    engine::Sprite decorator2;
    engine::Sprite decorator3;
    engine::Sprite decorator4;
    engine::Sprite decorator5;
    engine::Sprite removeTrashIcon;
    engine::Sprite brushIcon;
    engine::Sprite brushColorIcon;
    engine::Sprite contestIcon;
    // Like heartIcon and starIcon, it goes on a whole group of images in the main prize window.
    engine::Sprite cupIcon;
    engine::Sprite outfitIcon;
    engine::Sprite giftIcon;
    engine::Sprite heartIcon;
    engine::Sprite petIcon;
    engine::Sprite spaMiniGameIcon;
    engine::Sprite starIcon;
    engine::Sprite simpleTaskPanel;
    engine::Sprite tagTaskPanel;
    engine::Sprite previewTaskPanel;
    engine::Sprite progressTaskPanel;
    engine::Sprite clockBg;
    engine::Sprite minuteClockHand;
    engine::Sprite hourClockHand;

    engine::Color diaryTextColor;
    engine::Color diaryHeaderTextColor;
    engine::Color simpleTaskPanelTextColor;
    engine::Color tagTaskPanelTextColor;
    engine::Color previewTaskPanelTextColor;
    engine::Color progressTaskPanelTextColor;
    engine::Color getButtonTextColor;
    // Also colours the main prize window's body text, not just its advert label.
    engine::Color secondaryButtonTextColor;
    engine::Color diaryWindowsTextColor;
    engine::Color diaryTipTextColor;
};
// A new member must be added here too: one left out still compiles, but code that walks the
// description does not see it.
BOOST_DESCRIBE_STRUCT(DiaryReSkinConfiguration, (),
                      (checkBox, diaryBg, checkmark, closeBtnInDairy, closeBtnInWindows, openDiaryBtn, diaryBtnGetCycle,
                       diaryBtnGet, diaryBtnAd, diaryPopup, rewardAdIcon, progressBarBgInMainMenu, progressBarBgInDiary,
                       progressBarFillInMainMenu, progressBarFillInDiary, decorator1, decorator2, decorator3,
                       decorator4, decorator5, removeTrashIcon, brushIcon, brushColorIcon, contestIcon, cupIcon,
                       outfitIcon, giftIcon, heartIcon, petIcon, spaMiniGameIcon, starIcon, simpleTaskPanel,
                       tagTaskPanel, previewTaskPanel, progressTaskPanel, clockBg, minuteClockHand, hourClockHand,
                       diaryTextColor, diaryHeaderTextColor, simpleTaskPanelTextColor, tagTaskPanelTextColor,
                       previewTaskPanelTextColor, progressTaskPanelTextColor, getButtonTextColor,
                       secondaryButtonTextColor, diaryWindowsTextColor, diaryTipTextColor))

}  // namespace progression
