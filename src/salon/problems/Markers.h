/*
 * Declares two families of places: areas, which offer a box collider to pick positions in, and
 * points, which offer a node to put an entity on, some of them with a side of the face. Creators
 * work through the interfaces, while the final classes give each kind a type of its own to be
 * looked up by. PointWithRadius and its subclasses stand apart, as they carry distances and do not
 * register.
 */
#pragma once

#include "core/entities/EntityBehaviour.h"
#include "engine/input/Collider.h"
#include "salon/Types.h"

namespace salon {

// The places on the doll's layout where problems go. Each marker registers itself before its first frame.

class ISomethingBadOnFaceArea {
public:
    virtual ~ISomethingBadOnFaceArea() = default;
    virtual Ref<engine::BoxCollider> BoxCollider2D() const = 0;
};

class IPointWithRiseEvent {
public:
    virtual ~IPointWithRiseEvent() = default;
    virtual Ref<Node> Transform() const = 0;
};

// The base is virtual because a concrete point inherits it twice, here and through
// PointWithRiseEvent. Sharing one base lets the single Transform override serve both paths; with
// two bases this one's Transform would stay abstract.
class ISomethingBadOnFacePoint : public virtual IPointWithRiseEvent {};

class ISomethingBadOnFacePointWithSide : public virtual IPointWithRiseEvent {
public:
    virtual SidesEnum Side() const = 0;
};

using Areas = std::vector<Ref<ISomethingBadOnFaceArea>>;
using PointWithSide = Ref<ISomethingBadOnFacePointWithSide>;

// Throws std::invalid_argument when no point has that side.
PointWithSide PointOnSide(const std::vector<PointWithSide>& points, SidesEnum side);

// The box collider on its node is the area.
class SomethingBadOnFaceArea : public core::EntityBehaviourRiserEventOnStart, public ISomethingBadOnFaceArea {
public:
    Ref<engine::BoxCollider> BoxCollider2D() const override { return box; }

private:
    // Until this has run, BoxCollider2D returns an empty Ref.
    void OnBind() override { box = Require<engine::BoxCollider>(); }
    void RiseEvent() override;

    Ref<engine::BoxCollider> box;
};

class PointWithRiseEvent : public core::EntityBehaviourRiserEventOnStart, public virtual IPointWithRiseEvent {
public:
    Ref<Node> Transform() const override { return &GetNode(); }
};

class SomethingBadOnFacePoint : public PointWithRiseEvent, public ISomethingBadOnFacePoint {
    void RiseEvent() override;
};

// Layout: "side".
class SomethingBadOnFacePointWithSide : public PointWithRiseEvent, public ISomethingBadOnFacePointWithSide {
public:
    SidesEnum Side() const override { return sidesEnum; }

private:
    void Configure(engine::Settings& settings) override;
    void RiseEvent() override;

    // A marker left at None is not found when PointOnSide looks for the left or the right.
    SidesEnum sidesEnum = SidesEnum::None;
};

// Empty, since the type alone tells the kinds apart: typeid(AcneArea) and typeid(DirtArea) are
// separate keys for the creators.
class AcneArea final : public SomethingBadOnFaceArea {};
class DirtArea final : public SomethingBadOnFaceArea {};
class BadCirclePoint final : public SomethingBadOnFacePoint {};
class MaskPoint final : public SomethingBadOnFacePoint {};
class DirtPoint final : public SomethingBadOnFacePointWithSide {};
class EyebrowHairsPoint final : public SomethingBadOnFacePointWithSide {};
class PointOfTreatmentWithCucumbersOrPatches final : public SomethingBadOnFacePointWithSide {};

// These only hold the values that their layout gives them.
class PointWithRadius : public core::EntityBehaviour {
public:
    float radius = 0;

protected:
    void Configure(engine::Settings& settings) override;
};

class PointEyes final : public PointWithRadius {
public:
    float radiusToCloseEyes = 0;

private:
    void Configure(engine::Settings& settings) override;
};

class PointMouth final : public PointWithRadius {};

}  // namespace salon
