/*
 * Places the face's problems, with one coroutine for each kind. Each of them waits a frame, asks
 * the registry over the bus for the markers of its own type, creates its entities on them and last
 * tells the registry which marker type it has used. Since at() throws for a type that is not in
 * the registry, a creator without markers stops before it creates anything. AcneCreator goes on
 * over further frames, as each new spot must be checked against those already placed.
 */
#include "salon/problems/Creators.h"

#include <algorithm>

#include "core/entities/EntityCreator.h"
#include "engine/data/Log.h"
#include "engine/data/Random.h"
#include "salon/Bus.h"
#include "salon/problems/BadAreasAndPointsList.h"
#include "salon/problems/BadCircle.h"
#include "salon/problems/EyebrowHair.h"
#include "salon/problems/Mask.h"

namespace salon {

namespace {

using core::EntityCreator;
using engine::Random;
using Registry = IBadAreasAndPointsList;

constexpr int MAX_ATTEMPTS = 10;

}  // namespace

Vec2 SomethingBadOnFaceCreator::RandomizePosInBoxColider2D(const engine::BoxCollider& box) {
    const engine::Rect bounds = box.Bounds();
    return {Random::Range(bounds.Min().x, bounds.Max().x), Random::Range(bounds.Min().y, bounds.Max().y)};
}

Routine AcneCreator::CreateSomethingBadOnFace() {
    co_await engine::NextFrame();
    data.Coliders = Ask(&Registry::Areas).at(typeid(AcneArea));
    BadOnFaceList placed;
    // The integer Range leaves out its upper end, so the + 1 lets the maximum come up: 3 and 5
    // give 3, 4 or 5 spots.
    for (int left = Random::Range(data.minCountOfAcne, data.maxCountOfAcne + 1); left > 0; --left) {
        const Place place = FindFreePlace(placed);
        const Ref<Acne> acne = EntityCreator::CreateEntity<Acne>(data.acne, &place.box->GetNode());
        acne->GetNode().SetPosition(place.position);
        placed.emplace_back(acne);
        co_await engine::NextFrame();  // In which the new spot measures itself.
    }
    Tell(&Registry::OnCreateInAreaBadOnFace, typeid(AcneArea));
}

// The tenth point is taken whether or not it is free, and the error is logged all the same.
AcneCreator::Place AcneCreator::FindFreePlace(const BadOnFaceList& placed) {
    // Picked once for all attempts, so a full area is not given up for another that has room.
    const Ref<engine::BoxCollider> box = Random::Pick(data.Coliders)->BoxCollider2D();
    for (int attempt = 1;; ++attempt) {
        const Vec2 point = RandomizePosInBoxColider2D(*box);
        if (attempt == MAX_ATTEMPTS) {
            engine::LogError("Exceeded maximum attempts to find position");
            return {box, point};
        }
        // A spot destroyed since it was placed tests false here, and its place counts as free
        // again.
        if (std::ranges::none_of(placed, [point](const auto& acne) { return acne && acne->InArea(point); })) {
            return {box, point};
        }
    }
}

Routine DirtCreator::CreateSomethingBadOnFace() {
    co_await engine::NextFrame();
    // Both lookups, and the search for the cheek's point, come before the first CreateEntity, so a
    // missing marker leaves no half-made dirt.
    data.Coliders = Ask(&Registry::Areas).at(typeid(DirtArea));
    data.Points = Ask(&Registry::PointsWithSide).at(typeid(DirtPoint));

    const SidesEnum side = Random::Range(0, 2) == 1 ? SidesEnum::LeftSide : SidesEnum::RightSide;
    Node& onCheek =
        EntityCreator::CreateEntity<Dirt>(data.dirtDown, PointOnSide(data.Points, side)->Transform())->GetNode();
    if (side == SidesEnum::LeftSide) {
        // The prefab is used as it is on the right cheek, and a negative x scale mirrors it for
        // the left: (2, 2, 1) becomes (-2, 2, 1).
        onCheek.SetLocalScale(onCheek.LocalScale() * Vec3(-1, 1, 1));
    }
    const Ref<engine::BoxCollider> box = Random::Pick(data.Coliders)->BoxCollider2D();
    EntityCreator::CreateEntity<Dirt>(data.dirtUp, &box->GetNode())
        ->GetNode()
        .SetPosition(RandomizePosInBoxColider2D(*box));

    co_await engine::NextFrame();
    Tell(&Registry::OnCreateInAreaBadOnFace, typeid(DirtArea));
    Tell(&Registry::OnCreateInPointWithSideBadOnFace, typeid(DirtPoint));
}

Routine EyebrowHairsCreator::CreateSomethingBadOnFace() {
    co_await engine::NextFrame();
    data.Points = Ask(&Registry::PointsWithSide).at(typeid(EyebrowHairsPoint));
    for (const PointWithSide& point : data.Points) {
        EntityCreator::CreateEntity<EyebrowHairs>(
            point->Side() == SidesEnum::LeftSide ? data.LeftHairs : data.RightHairs, point->Transform());
    }
    Tell(&Registry::OnCreateInPointWithSideBadOnFace, typeid(EyebrowHairsPoint));
}

Routine BadCircleCreator::CreateSomethingBadOnFace() {
    co_await engine::NextFrame();
    data.Point = Ask(&Registry::Points).at(typeid(BadCirclePoint)).at(0);
    EntityCreator::CreateEntity<BadCircle>(data.badCircle, data.Point->Transform());
    Tell(&Registry::OnCreateInPointBadOnFace, typeid(BadCirclePoint));
}

Routine MaskCreator::CreateSomethingBadOnFace() {
    co_await engine::NextFrame();
    data.Point = Ask(&Registry::Points).at(typeid(MaskPoint)).at(0);
    // SetSprite writes to the renderer that Mask::OnBind fetches, so the mask has to be bound when
    // CreateEntity returns.
    EntityCreator::CreateEntity<Mask>(data.mask, data.Point->Transform())->SetSprite(_newMaskSprite, pixelsPerUnit);
    Tell(&Registry::OnCreateInPointBadOnFace, typeid(MaskPoint));
}

}  // namespace salon
