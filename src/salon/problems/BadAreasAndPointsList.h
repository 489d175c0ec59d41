/*
 * Collects the face's markers under their concrete class and hands them out for placing the
 * problems. Markers are added first and read later, and the OnCreateIn calls empty the list of the
 * type that was used. A reader therefore takes what it needs before it makes that call, as
 * BadCircle does with the eye points.
 */
#pragma once

#include <map>
#include <typeindex>

#include "core/entities/EventBus.h"
#include "salon/problems/Markers.h"

namespace salon {

// The key is the marker's runtime class, not the Marker interface, so one map keeps several kinds
// apart.
template <class Marker>
using MarkersByType = std::map<std::type_index, std::vector<Ref<Marker>>>;

class IBadAreasAndPointsList : public virtual core::IGlobalSubscriber {
public:
    // Refers to the live map, whose lists are emptied later by the OnCreateIn calls.
    virtual const MarkersByType<ISomethingBadOnFaceArea>& Areas() const = 0;
    virtual const MarkersByType<ISomethingBadOnFacePointWithSide>& PointsWithSide() const = 0;
    virtual const MarkersByType<ISomethingBadOnFacePoint>& Points() const = 0;

    virtual void AddBadOnFaceArea(ISomethingBadOnFaceArea& area) = 0;
    virtual void AddBadOnFacePoint(ISomethingBadOnFacePoint& point) = 0;
    virtual void AddBadOnFacePointWithSide(ISomethingBadOnFacePointWithSide& point) = 0;

    // The markers of that type have been used, and are forgotten.
    virtual void OnCreateInAreaBadOnFace(std::type_index typeArea) = 0;
    virtual void OnCreateInPointBadOnFace(std::type_index typePoint) = 0;
    virtual void OnCreateInPointWithSideBadOnFace(std::type_index typePoint) = 0;
};

// Keeps the doll's markers, by their class, until the problems have been placed on them.
class BadAreasAndPointsList final : public IBadAreasAndPointsList {
public:
    const MarkersByType<ISomethingBadOnFaceArea>& Areas() const override { return areas; }
    const MarkersByType<ISomethingBadOnFacePointWithSide>& PointsWithSide() const override { return pointsWithSide; }
    const MarkersByType<ISomethingBadOnFacePoint>& Points() const override { return points; }

    // On a reference to a polymorphic object, typeid gives the concrete class. For a class without
    // an entry below, at() throws std::out_of_range instead of opening a new list.
    void AddBadOnFaceArea(ISomethingBadOnFaceArea& area) override { areas.at(typeid(area)).emplace_back(&area); }
    void AddBadOnFacePoint(ISomethingBadOnFacePoint& point) override { points.at(typeid(point)).emplace_back(&point); }
    void AddBadOnFacePointWithSide(ISomethingBadOnFacePointWithSide& point) override {
        pointsWithSide.at(typeid(point)).emplace_back(&point);
    }

    void OnCreateInAreaBadOnFace(std::type_index typeArea) override {
        // The exchange leaves the stored list empty before the loop starts, so the loop walks a
        // list of its own that nothing else can change.
        for (const auto& area : std::exchange(areas.at(typeArea), {})) {
            area->BoxCollider2D()->SetEnabled(false);
        }
    }
    void OnCreateInPointBadOnFace(std::type_index typePoint) override { points.at(typePoint).clear(); }
    void OnCreateInPointWithSideBadOnFace(std::type_index typePoint) override { pointsWithSide.at(typePoint).clear(); }

private:
    // The entries set up here and in the two maps below are the full set of accepted classes, as
    // at() adds none. A new marker class needs its entry first.
    MarkersByType<ISomethingBadOnFaceArea> areas{{typeid(AcneArea), {}}, {typeid(DirtArea), {}}};
    MarkersByType<ISomethingBadOnFacePointWithSide> pointsWithSide{
        {typeid(DirtPoint), {}}, {typeid(EyebrowHairsPoint), {}}, {typeid(PointOfTreatmentWithCucumbersOrPatches), {}}};
    MarkersByType<ISomethingBadOnFacePoint> points{{typeid(BadCirclePoint), {}}, {typeid(MaskPoint), {}}};
};

}  // namespace salon
