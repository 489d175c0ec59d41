/*
 * Holds the references through which the editor's collaborators reach the scene. They come in
 * three groups: the stage, the controls, and links to views of other features. BindScene fills the
 * first two groups, so nothing may use those references before it has run. The component classes
 * are only declared here, which keeps their headers out of everything that includes this one.
 */
#pragma once

#include <vector>

#include "engine/scene/SceneLink.h"

namespace engine {
class Button;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace contests {
class DollEffectsManager;
}  // namespace contests

namespace progression {
class ButtonOpenDiaryWindow;
class DeliveryInProgressWindow;
class ShowDeliveriesButton;
class StartDeliveryWindow;
class Tamagotchi;
}  // namespace progression

namespace dressup {

class CameraFlash;
class ColorPickTool;
class Doll;
class DollsGarbage;
class DoneButtonContainer;
class FeatureCategoryShower;
class FeatureItemButton;
class FeatureVariationsShower;
class SelectButton;
class SelectButtonContainterWithTabs;
class SelectButtonsContainer;
class SelectColorButtonsContainer;
class SkinColorPickHandler;
class TabPanel;

// What the editor works with in the scene: its stage in the world, its controls under DollEditorInterface, and the
// views that other features keep there. Include the header of the one you use.
struct EditorScene {
    // Sets each reference of the first two groups and overwrites what was there; the SceneLink
    // members are left alone.
    void BindScene(const engine::Node& stage, const engine::Node& controls);

    engine::Ref<Doll> doll;
    // ElementView compares elements with this one: the background gets no collider, and its
    // pictures are requested with a flag of their own.
    engine::Ref<engine::SpriteRenderer> background;
    // Photographer puts the latest saved preview or photo on it.
    engine::Ref<engine::SpriteRenderer> tmpSprite;
    engine::Ref<engine::Node> finishGlitter;
    std::vector<engine::Ref<DollsGarbage>> garbages;

    engine::Ref<engine::Node> UndoButton;
    engine::Ref<engine::Node> colorPickButton;
    engine::Ref<engine::Node> sendDollToContestButton;
    engine::Ref<engine::Node> buttonStartSpaMiniGame;
    // Active while a name is being typed: EditorTabs turns it on when it opens the keyboard and
    // off when it closes it.
    engine::Ref<engine::Node> renameBlock;
    engine::Ref<engine::Button> buttonChangeCurrentEffect;
    engine::Ref<DoneButtonContainer> doneButtonContainer;
    engine::Ref<CameraFlash> cameraFlash;
    std::vector<engine::Ref<engine::Node>> petDependentItems;

    engine::Ref<TabPanel> tabPanel;
    engine::Ref<engine::Text> dollNameText;
    // Shows the pet's name, or the localized tab title when the doll has no pet.
    engine::Ref<engine::Text> petNameText;
    // Its lists follow the order of EditorTabs::NAMES, since tabs are selected here by index.
    engine::Ref<SelectButtonContainterWithTabs> categoryButtonsContainer;
    // EditorTabs turns its NeedCallback off around reselections made by code and has to turn it on
    // again afterwards.
    engine::Ref<SelectButtonsContainer> featureButtonsContainer;
    engine::Ref<SelectButtonsContainer> variationsButtonsContainer;
    engine::Ref<SelectColorButtonsContainer> skinColorPickButtonsContainer;
    engine::Ref<FeatureCategoryShower> featureCategoryShower;
    engine::Ref<FeatureVariationsShower> featureVariationsShower;
    engine::Ref<SkinColorPickHandler> skinColorPickHandler;
    engine::Ref<ColorPickTool> colorPickTool;

    engine::SceneLink<contests::DollEffectsManager> dollEffectsManager;
    engine::SceneLink<progression::Tamagotchi> tamagotchi;
    engine::SceneLink<progression::ButtonOpenDiaryWindow> btnDiary;
    engine::SceneLink<progression::ShowDeliveriesButton> showDeliveriesButton;
    engine::SceneLink<progression::StartDeliveryWindow> startDeliveryWindow;
    engine::SceneLink<progression::DeliveryInProgressWindow> deliveryInProgressWindow;
};

}  // namespace dressup
