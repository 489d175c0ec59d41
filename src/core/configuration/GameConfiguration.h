/*
 * Joins the look groups of GameLook.h with the game's own content by inheritance, so that a caller
 * writes Configuration().coin without naming the group. GameConfigurator owns the object: it reads
 * the settings file into it, then adds the catalogue, and afterwards passes it to the scene. Since
 * the groups share one scope here, a field name used in two of them would be ambiguous.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/configuration/GameLook.h"
#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace contests {
// Declared only, which is enough for the shared_ptr below; GameConfigurator.cpp includes the full
// type because it reads the values in.
struct DollEffectsLocalSettings;
}  // namespace contests

namespace progression {
struct DiaryReSkinConfiguration;
}  // namespace progression

namespace core {

// The game's built-in content and look: settings/game.json, with the files of catalogue/ for its items, categories
// and skin colours.
struct GameConfiguration : GameColors,
                           ButtonSprites,
                           ControlSprites,
                           IconSprites,
                           CabinetLook,
                           UpperBannerLook,
                           DollRigLook,
                           PetRigLook {
    std::string productName;
    std::string packageName;
    std::string folderName;
    std::string loadingPicture;
    engine::Template loadingScreen;

    // Filled in two steps: items from the settings file come first, and ReadCatalogue appends
    // those of each catalogue file behind them.
    FeatureItemList featureItemList;
    FeatureCategories startFeatureCategories;
    std::shared_ptr<contests::DollEffectsLocalSettings> dollEffectsLocalSettings;
    std::string eyesCategory;
    std::string petBodyCategory;
    std::vector<std::string> categoriesForPutOnChallenge;
    std::vector<std::string> skinColors;

    // Looks are texts for DollData::SetDollConfiguration.
    std::string startDollConfiguration;
    engine::Sprite startDollPreview;
    std::string newDollConfiguration;
    std::string freeFirstPetName;
    std::string defaultPetConfig;

    engine::AudioClip bgMusic;
    // A list may be empty, so code that picks one of its clips has to check the size first.
    std::vector<engine::AudioClip> doneSounds;
    std::vector<engine::AudioClip> dollDragSounds;
    std::vector<engine::AudioClip> petDragSounds;

    // Starts at 1, which leaves a size unchanged when multiplied by it.
    float spinePreviewInGEMHelpWindowScale = 1;
    engine::Vec2 spinePreviewInGEMHelpWindowOffset;
    std::vector<std::string> optionalScrips;
    std::shared_ptr<progression::DiaryReSkinConfiguration> diaryConfiguration;
};
// The bases stand in the second argument, which lets code that walks the description reach the
// inherited fields. A new look group has to be added both to the struct's bases and here.
BOOST_DESCRIBE_STRUCT(GameConfiguration,
                      (GameColors, ButtonSprites, ControlSprites, IconSprites, CabinetLook, UpperBannerLook,
                       DollRigLook, PetRigLook),
                      (productName, packageName, folderName, loadingPicture, loadingScreen, featureItemList,
                       startFeatureCategories, dollEffectsLocalSettings, eyesCategory, petBodyCategory,
                       categoriesForPutOnChallenge, skinColors, startDollConfiguration, startDollPreview,
                       newDollConfiguration, freeFirstPetName, defaultPetConfig, bgMusic, doneSounds, dollDragSounds,
                       petDragSounds, spinePreviewInGEMHelpWindowScale, spinePreviewInGEMHelpWindowOffset,
                       optionalScrips, diaryConfiguration))

// That of the scene's GameConfigurator. It is there from the first OnBind on.
const GameConfiguration& Configuration();

}  // namespace core
