/*
 * Describes where things stand and how large they are for five shapes of screen. The settings are
 * grouped by part of the game, one PositionsSetting gathers the groups for a shape, and
 * PositionsSettings holds the five shapes. Each struct is followed by a description of its fields,
 * which lets generic code reach them by name. The initial values are what a field holds until
 * something sets it.
 */
#pragma once

#include "engine/data/Describe.h"
#include "engine/data/Math.h"

namespace core {

// The order here differs from that of the members of PositionsSettings: ratio9x16 has the value 1,
// while ratio9X16 is the third member. Choose a member by name, not by using the value as an
// index.
enum class PositionsSettingsEnum { ratio3x4, ratio9x16, ratio9x18, ration10x16, ratio9x20 };

struct MainMenuSettings {
    float distanceBetweenDollsX = 5.5F;
    float normalScale = 0.9F;
    float maxScale = 1.2F;
    float screenWight = 11;
    float offsetNameText = 130;
    engine::Vec2 settings;
    float settingsScale = 0;
    engine::Vec2 fashionWeekend;
    float fashionWeekendScale = 0;
    float dollScaleInVotePanel = 1;
};
// A field that is left out of this list still compiles but stays invisible to code that walks the
// description, so a new field has to be added in both places. The description carries the names as
// they are spelt in the struct, so renaming a field also changes the name that such code sees.
BOOST_DESCRIBE_STRUCT(MainMenuSettings, (),
                      (distanceBetweenDollsX, normalScale, maxScale, screenWight, offsetNameText, settings,
                       settingsScale, fashionWeekend, fashionWeekendScale, dollScaleInVotePanel))

// How the salon's tools are held.
struct SkinCareSettings {
    engine::Vec2 tweezerPosOnDrag{-1.8F, 0.1F};
    engine::Vec2 brushPosOnDrag{1.12F, 0.47F};
    float angleWhenDrag = 45;
    engine::Vec2 posPointOffset{-2, 0};
    engine::Vec2 showerPosWhenDrag{0.82F, -1.24F};
    float timeCreateNewDrop = 0.2F;
    float angleWaterDrop = 0;
};
BOOST_DESCRIBE_STRUCT(SkinCareSettings, (),
                      (tweezerPosOnDrag, brushPosOnDrag, angleWhenDrag, posPointOffset, showerPosWhenDrag,
                       timeCreateNewDrop, angleWaterDrop))

struct GlobalSettings {
    engine::Vec2 prevNextButtonPos;
    float prevNextButtonScale = 1;
    float offsetBetweenNextPrevButton = 1;
    float backGroundAnimXSize = 15;
    engine::Vec2 homeBtnPos;
    float homeBtnScale = 1;
};
BOOST_DESCRIBE_STRUCT(GlobalSettings, (),
                      (prevNextButtonPos, prevNextButtonScale, offsetBetweenNextPrevButton, backGroundAnimXSize,
                       homeBtnPos, homeBtnScale))

struct MiddleButtonsSettings {
    // Every value in this group starts at 0, the scale included, so the group has no usable size
    // until it is filled.
    float startPosWhenThree = 0;
    float startPosWhenTwo = 0;
    float startPosWhenOne = 0;
    float offset = 0;
    float offsetForNextPrevBtn = 0;
    float scale = 0;
};
BOOST_DESCRIBE_STRUCT(MiddleButtonsSettings, (),
                      (startPosWhenThree, startPosWhenTwo, startPosWhenOne, offset, offsetForNextPrevBtn, scale))

struct DressUpSettings {
    // A described struct inside another one, so its own values sit one level deeper, under this
    // field's name.
    MiddleButtonsSettings middleButtonsSettings;
    float middleButtonSize = 240;
    float previewFrameParentSize = 390;
    float previewFrameScale = 90;
    float showPointPosOffset = -3.9F;
    engine::Vec2 dollColliderSize;
    engine::Vec2 dollColliderOffset;
    engine::Vec2 petParentPos;
    float petParentScale = 0;
};
BOOST_DESCRIBE_STRUCT(DressUpSettings, (),
                      (middleButtonsSettings, middleButtonSize, previewFrameParentSize, previewFrameScale,
                       showPointPosOffset, dollColliderSize, dollColliderOffset, petParentPos, petParentScale))

struct ScreenShotSettings {
    engine::Vec2 backgroundButtonPos;
    float backGroundScale = 1;
    engine::Vec2 takePhoto;
    float takePhotoScale = 0;
    // A fraction rather than a number out of a hundred: the initial value is a half.
    float percentHeightBackground = 0.5F;
};
BOOST_DESCRIBE_STRUCT(ScreenShotSettings, (),
                      (backgroundButtonPos, backGroundScale, takePhoto, takePhotoScale, percentHeightBackground))

// Positions and scales for one shape of screen.
struct PositionsSetting {
    // Starts as ratio3x4 in all five entries of PositionsSettings, whichever member holds it, so
    // the member's name alone does not set it.
    PositionsSettingsEnum ratioValue = PositionsSettingsEnum::ratio3x4;
    MainMenuSettings mainMenuSettings;
    SkinCareSettings skinCareSettings;
    GlobalSettings globalSettings;
    DressUpSettings dressUpSettings;
    ScreenShotSettings screenShotSettings;
};
BOOST_DESCRIBE_STRUCT(PositionsSetting, (),
                      (ratioValue, mainMenuSettings, skinCareSettings, globalSettings, dressUpSettings,
                       screenShotSettings))

// One for each shape: settings/positions.json.
struct PositionsSettings {
    PositionsSetting ratio3X4;
    PositionsSetting ratio9X18;
    PositionsSetting ratio9X16;
    PositionsSetting ratio9X20;
    PositionsSetting ratio10X16;
};
BOOST_DESCRIBE_STRUCT(PositionsSettings, (), (ratio3X4, ratio9X18, ratio9X16, ratio9X20, ratio10X16))

PositionsSettings LoadPositionsSettings();

}  // namespace core
