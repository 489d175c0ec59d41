/*
 * Assembles and dismantles the objects behind one salon run. InitializeScreen creates and
 * subscribes the controllers, then the doll, and passes what the doll provides to later steps
 * through the shared SkinCareSettings. OnExitToMainMenu destroys the scene objects and then the
 * controllers, while disabling the component releases the controllers alone.
 */
#include "salon/BeautyCareCoreController.h"

#include "core/entities/EntityCreator.h"
#include "salon/Bus.h"
#include "salon/DollSkinningCare.h"
#include "salon/ScreenChanger.h"
#include "salon/SkinCareSettings.h"
#include "salon/drag/FounderBadEntity.h"
#include "salon/problems/BadOnFaceController.h"
#include "salon/tools/ToolsController.h"

namespace salon {

ENGINE_COMPONENT(BeautyCareCoreController);

// Defined here, where the controller types are complete, because the unique_ptr members need that
// to destroy them.
BeautyCareCoreController::BeautyCareCoreController() = default;
BeautyCareCoreController::~BeautyCareCoreController() = default;

void BeautyCareCoreController::OnBind() {
    skinCareSettings = Require<SkinCareSettings>();
}

void BeautyCareCoreController::InitializeScreen(engine::Color dollSkinColor) {
    CreateControllers();
    SubScribeComponents();
    Tell(&ISomethingBadOnFaceList::SetIsReleaseMemoryPhase, false);

    SkinCareSettings& settings = *skinCareSettings;
    _dollSkinningCare = core::EntityCreator::CreateEntity<DollSkinningCare>(settings.doll, settings.parentForDoll);
    _dollSkinningCare->InitializeSkinColor(dollSkinColor);
    SetEyebrowHairs();
    _toolsController->CreateObjects(settings.slotsOnTable, settings.parentForTools);
    // Both values come from the doll just created and must be in the settings before CreateBad
    // receives them.
    settings.maskSprite = _dollSkinningCare->MaskSprite();
    settings.pixelsPerUnit = _dollSkinningCare->pixelsPerUnit;
    _badOnFaceController->CreateBad(settings);
}

void BeautyCareCoreController::CreateControllers() {
    const SkinCareSettings& settings = *skinCareSettings;
    _toolsController = std::make_unique<ToolsController>(settings.toolsMoverData, settings.currentToolsOnTableListData);
    _skinCareScreenChanger =
        std::make_unique<SkinCareScreenChanger>(static_cast<int>(settings.slotsOnTable.size()), SceneNames::SkinCare);
    _badOnFaceController = std::make_unique<BadOnFaceController>();
    _founderEntity = std::make_unique<FounderBadEntity>();
    // Set once all four controllers exist, since the teardown uses them without null checks.
    _isInitialize = true;
}

void BeautyCareCoreController::SubScribeComponents() {
    _skinCareScreenChanger->Subscribe();
    _badOnFaceController->SubscribeComponent();
    _toolsController->SubscribeComponent();
}

// The doll's own hairs replace those in the settings side by side: if she has only LeftHairs, the
// right side keeps its current value.
void BeautyCareCoreController::SetEyebrowHairs() {
    const EyebrowHairsCreatorData& own = _dollSkinningCare->eyebrowHairsCreatorData;
    EyebrowHairsCreatorData& used = skinCareSettings->eyebrowHairsCreatorData;
    if (own.LeftHairs) {
        used.LeftHairs = own.LeftHairs;
    }
    if (own.RightHairs) {
        used.RightHairs = own.RightHairs;
    }
}

void BeautyCareCoreController::OnExitToMainMenu() {
    if (!_isInitialize) {
        return;
    }
    Tell(&ISomethingBadOnFaceList::SetIsReleaseMemoryPhase, true);
    _toolsController->DestroyObjects();
    // A start can fail after CreateControllers but before there is a doll.
    if (_dollSkinningCare) {
        _dollSkinningCare->GetNode().Destroy();
    }
    skinCareSettings->maskSprite = {};
    ReleaseControllers();
}

// Their routines end with them, so nothing of this run reaches into the next.
void BeautyCareCoreController::ReleaseControllers() {
    // The flag is cleared as it is read, so a second call, such as OnDisable after
    // OnExitToMainMenu, returns before it touches the reset pointers.
    if (!std::exchange(_isInitialize, false)) {
        return;
    }
    // All four are unsubscribed before the first is destroyed, so none is left on the bus while
    // the others go.
    _toolsController->UnsubscribeComponent();
    _badOnFaceController->UnsubscribeComponent();
    _skinCareScreenChanger->Unsubscribe();
    _founderEntity->Unsubscribe();
    _founderEntity.reset();
    _skinCareScreenChanger.reset();
    _badOnFaceController.reset();
    _toolsController.reset();
}

}  // namespace salon
