/*
 * Connects the editor to its scene by looking up nodes and components in two subtrees, the stage
 * and the controls, and keeping references to them. Some are found by node name and others by
 * component type, so renaming a node or adding a second component of a searched type can change
 * what is bound. The scene links of EditorScene are not filled here.
 */
#include "dressup/editor/EditorScene.h"

#include "dressup/controls/ColorPickTool.h"
#include "dressup/controls/FeatureCategoryShower.h"
#include "dressup/controls/FeatureVariationsShower.h"
#include "dressup/controls/SelectButtonContainterWithTabs.h"
#include "dressup/controls/SelectColorButtonsContainer.h"
#include "dressup/controls/SkinColorPickHandler.h"
#include "dressup/controls/TabPanel.h"
#include "dressup/doll/Doll.h"
#include "dressup/economy/PickOptionHandler.h"
#include "dressup/editor/CameraFlash.h"
#include "dressup/editor/DollsGarbage.h"
#include "dressup/editor/DoneButtonContainer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace dressup {

void EditorScene::BindScene(const engine::Node& stage, const engine::Node& controls) {
    doll = stage.Require<Doll>("Doll");
    background = stage.Require<engine::SpriteRenderer>("background");
    tmpSprite = stage.Require<engine::SpriteRenderer>("tmpSprite");
    finishGlitter = stage.Require("finishGlitter");
    garbages = stage.GetAllInChildren<DollsGarbage>();

    UndoButton = controls.Require("UndoButton");
    colorPickButton = controls.Require("colorPickButton");
    sendDollToContestButton = controls.Require("sendDollToContestButton");
    buttonStartSpaMiniGame = controls.Require("buttonStartSpaMiniGame");
    renameBlock = controls.Require("renameBlock");
    buttonChangeCurrentEffect = controls.Require<engine::Button>("buttonChangeCurrentEffect");
    doneButtonContainer = controls.Require<DoneButtonContainer>("doneButtonContainer");
    cameraFlash = controls.Require<CameraFlash>("cameraFlash");
    // The doll and pet tabs share this view, so whatever needs a pet is listed here, and
    // EditorTabs::FollowPet switches the whole list on or off.
    petDependentItems = {controls.Require("petTab/editIcon")};

    tabPanel = controls.GetInChildren<TabPanel>();
    dollNameText = controls.Require<engine::Text>("dollNameText");
    petNameText = controls.Require<engine::Text>("petNameText");
    featureCategoryShower = controls.GetInChildren<FeatureCategoryShower>();
    // The shower has to be bound first, because the strip of category buttons is looked up from
    // its node.
    categoryButtonsContainer = featureCategoryShower->GetNode().Require<SelectButtonContainterWithTabs>();
    // Two containers of this type are bound from the controls, so a search by type alone could not
    // tell them apart. The handler's node leads to the tiles, and the variations shower below
    // leads to the other one.
    featureButtonsContainer = controls.GetInChildren<PickOptionHandler>()->GetNode().Require<SelectButtonsContainer>();
    featureVariationsShower = controls.GetInChildren<FeatureVariationsShower>();
    variationsButtonsContainer = featureVariationsShower->GetNode().GetInChildren<SelectButtonsContainer>();
    skinColorPickHandler = controls.GetInChildren<SkinColorPickHandler>();
    // Depends on the handler bound just above, as the variations container depends on its shower.
    skinColorPickButtonsContainer = skinColorPickHandler->GetNode().Require<SelectColorButtonsContainer>();
    colorPickTool = controls.GetInChildren<ColorPickTool>();
}

}  // namespace dressup
