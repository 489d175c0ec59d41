/*
 * Builds a creator for each kind of problem and starts them all, and puts the run's lists on the
 * bus. SubscribeComponent must come before CreateBad, because a new problem reports itself over
 * the bus and the dark circles ask there for their points.
 */
#include "salon/problems/BadOnFaceController.h"

#include "salon/SkinCareSettings.h"

namespace salon {

void BadOnFaceController::CreateBad(const SkinCareSettings& settings) {
    // Without this, a second call would start the earlier creators again as well.
    _creatorsList.clear();
    _creatorsList.push_back(std::make_unique<AcneCreator>(settings.acneCreatorData));
    _creatorsList.push_back(std::make_unique<DirtCreator>(settings.dirtCreatorData));
    _creatorsList.push_back(std::make_unique<EyebrowHairsCreator>(settings.eyebrowHairsCreatorData));
    _creatorsList.push_back(std::make_unique<BadCircleCreator>(settings.badCircleCreatorData));
    _creatorsList.push_back(
        std::make_unique<MaskCreator>(settings.maskCreatorData, settings.maskSprite, settings.pixelsPerUnit));
    // Starts only after all creators are built. The member list keeps them alive once this method
    // has returned.
    for (const auto& creator : _creatorsList) {
        creator->StartRoutine(creator->CreateSomethingBadOnFace());
    }
}

void BadOnFaceController::SubscribeComponent() {
    Subscribe();
    // The lists are members, so they join and leave the bus together with the controller.
    _badAreas.Subscribe();
    _somethingBadOnFaceList.Subscribe();
    _currentSomethingBad.Subscribe();
}

void BadOnFaceController::UnsubscribeComponent() {
    Unsubscribe();
    _badAreas.Unsubscribe();
    _somethingBadOnFaceList.Unsubscribe();
    _currentSomethingBad.Unsubscribe();
}

}  // namespace salon
