/*
 * Ties the dark circles to the two eye points and tracks which eyes are still free. The points
 * must be on the marker list before this component is created, since OnCreate takes them from
 * there and then clears them. A fade ends by destroying the node, and BadOnFace::OnDestroy then
 * reports the removal.
 */
#include "salon/problems/BadCircle.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/data/Lists.h"
#include "engine/data/Log.h"
#include "salon/Bus.h"
#include "salon/problems/BadAreasAndPointsList.h"

namespace salon {

ENGINE_COMPONENT(BadCircle);

void BadCircle::OnCreate() {
    BadOnFace::OnCreate();
    const std::type_index pointType = typeid(PointOfTreatmentWithCucumbersOrPatches);
    // A vector of its own, because the last call in this method clears the stored one. Without
    // markers of this type it is empty, and the check below throws.
    const std::vector<PointWithSide> points = Ask(&IBadAreasAndPointsList::PointsWithSide)[pointType];
    if (points.size() != 2) {
        throw std::invalid_argument("The dark circles need one point of treatment for each eye");
    }
    leftPoint = PointOnSide(points, SidesEnum::LeftSide);
    rightPoint = PointOnSide(points, SidesEnum::RightSide);
    _boundsLeft = BoundsMinMax(leftPoint->Transform()->Position());
    _boundsRight = BoundsMinMax(rightPoint->Transform()->Position());
    Tell(&IBadAreasAndPointsList::OnCreateInPointWithSideBadOnFace, pointType);
}

bool BadCircle::InArea(Vec2 cursorPos) const {
    return (IsFree(SidesEnum::LeftSide) && Holds(_boundsLeft, cursorPos)) ||
           (IsFree(SidesEnum::RightSide) && Holds(_boundsRight, cursorPos));
}

bool BadCircle::IsFree(SidesEnum side) const {
    return engine::Holds(freeSides, side);
}

void BadCircle::RemoveFromPointList(const PointWithSide& point) {
    RemoveFromPointList(point->Side());
    engine::Log("{}", freeSides.size());
}

void BadCircle::RestoreFreeSides() {
    for (const SidesEnum side : {SidesEnum::LeftSide, SidesEnum::RightSide}) {
        // Adds just what is missing, so no side appears twice. The order can change: with the left
        // eye covered, the list goes from right alone to right, left.
        if (!IsFree(side)) {
            freeSides.push_back(side);
        }
    }
}

void BadCircle::SlowDestroy(float timeInSeconds) {
    if (!_isDestroyedNow) {
        StartRoutine(FadeAway(timeInSeconds));
        // Listeners get the same duration, so they can keep pace with the fade.
        Tell(&IBadCircleHealing::OnHealingStarted, timeInSeconds);
    }
}

Routine BadCircle::FadeAway(float seconds) {
    co_await engine::TweenAlpha(spriteRenderer, 0, seconds);
    _isDestroyedNow = true;
    GetNode().Destroy();
}

}  // namespace salon
