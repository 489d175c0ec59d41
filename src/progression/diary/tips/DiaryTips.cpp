/*
 * Registers the tip components and dresses those that need more than coloured text. Each
 * SetConfiguration here calls the base version first, since that is what colours "text", and then
 * puts pictures from the configuration on named nodes of the layout. Data that depends on the
 * tapped element comes later through Init, which the tip manager calls once the tip is spawned and
 * placed.
 */
#include "progression/diary/tips/DiaryTips.h"

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/panels/DiaryWindowCheckBox.h"
#include "progression/tags/ItemTagsManager.h"

namespace progression {

ENGINE_COMPONENT(FeedPetWithTargetFoodTip);
ENGINE_COMPONENT(CreateDollLookWithTargetClothTip);
ENGINE_COMPONENT(CreatePetLookWithTargetClothTip);
ENGINE_COMPONENT(CreateLookOnTargetPetTip);
ENGINE_COMPONENT(DiaryWindowTimerTip);
ENGINE_COMPONENT(SendDollToContestTip);
ENGINE_COMPONENT(PetThePetTip);
ENGINE_COMPONENT(MakePhotoTip);
ENGINE_COMPONENT(RemoveTheTrashTip);
ENGINE_COMPONENT(PlaySpaMiniGameTip);
ENGINE_COMPONENT(PaintItemToTargetColorTip);
ENGINE_COMPONENT(CreateLookWithTargetTagItemTip);
ENGINE_COMPONENT(DiaryWindowMainPriseTip);

void SendDollToContestTip::SetConfiguration(const core::GameConfiguration& configuration) {
    AbstractDiaryTip::SetConfiguration(configuration);
    // Besides the bubble's own text this layout has a label on a button, which takes the colour of
    // the game's ordinary buttons instead of the tip colour.
    Require<engine::Text>("buttonText")->SetColor(configuration.baseButtonTextColor);
    SetPicture("button", configuration.buttonContest);
}

void PetThePetTip::SetConfiguration(const core::GameConfiguration& configuration) {
    AbstractDiaryTip::SetConfiguration(configuration);
    SetPicture("petIcon", configuration.iconPet);
    SetPicture("touchIcon", configuration.iconHand);
}

void MakePhotoTip::SetConfiguration(const core::GameConfiguration& configuration) {
    AbstractDiaryTip::SetConfiguration(configuration);
    SetPicture("dressUpIcon", configuration.backFromMiniGameIcon);
    SetPicture("arrow", configuration.arrow);
    SetPicture("makePhotoIcon", configuration.buttonSave);
}

void RemoveTheTrashTip::SetConfiguration(const core::GameConfiguration& configuration) {
    AbstractDiaryTip::SetConfiguration(configuration);
    // The layout has three fixed trash nodes, so the configuration must hold at least three
    // garbage sprites; further ones are not used.
    SetPicture("trash1", configuration.garbageSprites.at(0));
    SetPicture("trash2", configuration.garbageSprites.at(1));
    SetPicture("trash3", configuration.garbageSprites.at(2));
}

void PlaySpaMiniGameTip::SetConfiguration(const core::GameConfiguration& configuration) {
    AbstractDiaryTip::SetConfiguration(configuration);
    SetPicture("iconSpaMiniGame", configuration.beautyBox);
}

void PaintItemToTargetColorTip::SetConfiguration(const core::GameConfiguration& configuration) {
    AbstractDiaryTip::SetConfiguration(configuration);
    SetPicture("icon", configuration.buttonPalette);
}

void CreateLookWithTargetTagItemTip::SetConfiguration(const core::GameConfiguration& configuration) {
    AbstractDiaryTip::SetConfiguration(configuration);
    SetPicture("featureItemBg", configuration.featureItemBg);
    // The same node gets both a sprite and a tint, so "featureItemBg" must carry an Image.
    Require<engine::Image>("featureItemBg")->SetColor(configuration.featureItemButtonBgColor);
    SetPicture("clothIcon", configuration.diaryConfiguration->outfitIcon);
    SetPicture("arrow", configuration.arrow);
    SetPicture("makePhotoIcon", configuration.buttonSave);
}

// The tag's icon is set here and not in SetConfiguration, because the tag belongs to the task that
// was tapped. For an unknown id the error is logged and the tip stays open with the picture its
// layout gave "tagIcon".
void CreateLookWithTargetTagItemTip::Init(const TagDiaryTipInitInfo& info) {
    if (const ItemTagInfo* tag = core::Game().tagsManager->GetTagInfo(info.TagId)) {
        SetPicture("tagIcon", tag->tagIcon);
    } else {
        core::DebugLog::LogError("Cannot find tag info with id: " + info.TagId);
    }
}

void DiaryWindowMainPriseTip::SetConfiguration(const core::GameConfiguration& configuration) {
    AbstractDiaryTip::SetConfiguration(configuration);
    // The check boxes are components of their own inside this tip, so the configuration is handed
    // on to each. The search covers all children, and a layout may hold any number of them.
    for (const auto& checkBox : GetNode().GetAllInChildren<DiaryWindowCheckBox>()) {
        checkBox->SetConfiguration(configuration);
    }
}

// Carries no data, but serves as the moment to switch on every check box in the freshly spawned
// tip.
void DiaryWindowMainPriseTip::Init(const EmptyDiaryTipInitInfo& /*info*/) {
    for (const auto& checkBox : GetNode().GetAllInChildren<DiaryWindowCheckBox>()) {
        checkBox->SetEnable(true);
    }
}

}  // namespace progression
