/*
 * Announces the doll's markers to the shared list of areas and points, and reads their layout
 * settings. Each RiseEvent passes the marker itself over the bus, and the creators later ask for
 * it by its type. PointWithRadius and PointEyes announce nothing and only read numbers.
 */
#include "salon/problems/Markers.h"

#include <algorithm>

#include "engine/scene/Settings.h"
#include "salon/Bus.h"
#include "salon/problems/BadAreasAndPointsList.h"

namespace salon {

ENGINE_COMPONENT(AcneArea);
ENGINE_COMPONENT(DirtArea);
ENGINE_COMPONENT(BadCirclePoint);
ENGINE_COMPONENT(MaskPoint);
ENGINE_COMPONENT(DirtPoint);
ENGINE_COMPONENT(EyebrowHairsPoint);
ENGINE_COMPONENT(PointOfTreatmentWithCucumbersOrPatches);
ENGINE_COMPONENT(PointEyes);
ENGINE_COMPONENT(PointMouth);

PointWithSide PointOnSide(const std::vector<PointWithSide>& points, SidesEnum side) {
    // The first match in list order wins when several points share a side.
    const auto found = std::ranges::find_if(points, [side](const auto& point) { return point->Side() == side; });
    if (found == points.end()) {
        throw std::invalid_argument("The doll lacks a point on one side of her face");
    }
    return *found;
}

void SomethingBadOnFaceArea::RiseEvent() {
    Tell(&IBadAreasAndPointsList::AddBadOnFaceArea, *this);
}

void SomethingBadOnFacePoint::RiseEvent() {
    Tell(&IBadAreasAndPointsList::AddBadOnFacePoint, *this);
}

void SomethingBadOnFacePointWithSide::Configure(engine::Settings& settings) {
    settings.Read("side", sidesEnum);
}

void SomethingBadOnFacePointWithSide::RiseEvent() {
    Tell(&IBadAreasAndPointsList::AddBadOnFacePointWithSide, *this);
}

void PointWithRadius::Configure(engine::Settings& settings) {
    settings.Read("radius", radius);
}

void PointEyes::Configure(engine::Settings& settings) {
    // Without the base call, radius would stay 0.
    PointWithRadius::Configure(settings);
    settings.Read("radiusToCloseEyes", radiusToCloseEyes);
}

}  // namespace salon
