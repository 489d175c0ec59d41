/*
 * Keeps the problems on the face by type and adds up their weights. A problem's weight is
 * registered in AddSomethingBad and counted as done in RemoveSomethingBad, which also starts the
 * routine that decides between the next screen, the end of the run and a shine.
 */
#include "salon/problems/SomethingBadOnFaceList.h"

#include "salon/BeautyCareInitializer.h"
#include "salon/Bus.h"
#include "salon/DollSkinningCare.h"
#include "salon/ScreenChanger.h"
#include "salon/drag/FounderBadEntity.h"
#include "salon/tools/CreatedSlotsList.h"

namespace salon {

float SomethingBadOnFaceList::CalculatePercent() const {
    if (_registeredBadOnFaceWeight == 0) {
        return 0;
    }
    // Treating 30 of a registered 120 gives 25.
    return static_cast<float>(_currentBadOnFaceWeightStatus) / static_cast<float>(_registeredBadOnFaceWeight) * 100;
}

void SomethingBadOnFaceList::AddSomethingBad(IBadOnFace& problem) {
    _activeBadOnFace[typeid(problem)].emplace_back(&problem);
    _registeredBadOnFaceWeight += problem.Weight();
}

void SomethingBadOnFaceList::RemoveSomethingBad(IBadOnFace& problem, bool /*isOnDestroy*/) {
    // The erase comes first, so the routine sees the lists without this problem, and one removed
    // twice counts once.
    const bool wasListed = std::erase(_activeBadOnFace[typeid(problem)], &problem) > 0;
    if (wasListed && !isReleaseMemoryPhase) {
        _currentBadOnFaceWeightStatus += problem.Weight();
        StartRoutine(IsAllBadOnFaceDestroyedOnThisScreen(typeid(problem)));
    }
}

void SomethingBadOnFaceList::SetAgainst(ProblemKind kind) {
    Tell(&IFounderBadEntity::SetAgainstType, kind);
    Tell(&IFounderBadEntity::SetFoundedEntities, _activeBadOnFace[kind.type]);
}

Routine SomethingBadOnFaceList::IsAllBadOnFaceDestroyedOnThisScreen(std::type_index badType) {
    // NextScreen sets this through a reference; it stays false when the tools still have work.
    bool wasLastScreen = false;
    if (Ask(&ICreatedSlotsList::CheckAgainstOnCurrentScreen, _activeBadOnFace)) {
        Tell(&IScreenChanger::NextScreen, wasLastScreen);
    }
    if (wasLastScreen) {
        co_await Ask(&IDollSkinningCare::StartShineOnAllToolScreensCompleted);
        Tell(&IBeautyCareInitializer::OnDone);  // This list does not outlive the call.
    } else if (_activeBadOnFace[badType].empty()) {
        Tell(&IDollSkinningCare::StartShine);
    }
}

}  // namespace salon
