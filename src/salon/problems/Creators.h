#pragma once

#include "engine/render/Sprite.h"
#include "salon/problems/CreatorData.h"
#include "salon/problems/IBadOnFace.h"

namespace salon {

class ISomethingBadOnFaceCreator {
public:
    virtual ~ISomethingBadOnFaceCreator() = default;
    // Waits a frame first, in which the doll's markers register.
    virtual Routine CreateSomethingBadOnFace() = 0;
};

// Puts the problems of one kind on the doll's markers. A creator that finds no marker stops with an error.
class SomethingBadOnFaceCreator : public engine::Object, public ISomethingBadOnFaceCreator {
protected:
    static Vec2 RandomizePosInBoxColider2D(const engine::BoxCollider& box);
};

// A random number of spots, one a frame, each in an area picked at random and kept apart from the others where that
// area has room; where it has none, a spot overlaps another.
class AcneCreator final : public SomethingBadOnFaceCreator {
public:
    explicit AcneCreator(AcneCreatorData data) : data(std::move(data)) {}
    Routine CreateSomethingBadOnFace() override;

private:
    struct Place {
        Ref<engine::BoxCollider> box;
        Vec2 position;
    };

    Place FindFreePlace(const BadOnFaceList& placed);

    AcneCreatorData data;
};

// One smudge on either cheek, and one in an area.
class DirtCreator final : public SomethingBadOnFaceCreator {
public:
    explicit DirtCreator(DirtCreatorData data) : data(std::move(data)) {}
    Routine CreateSomethingBadOnFace() override;

private:
    DirtCreatorData data;
};

class EyebrowHairsCreator final : public SomethingBadOnFaceCreator {
public:
    explicit EyebrowHairsCreator(EyebrowHairsCreatorData data) : data(std::move(data)) {}
    Routine CreateSomethingBadOnFace() override;

private:
    EyebrowHairsCreatorData data;
};

class BadCircleCreator final : public SomethingBadOnFaceCreator {
public:
    explicit BadCircleCreator(BadCircleCreatorData data) : data(std::move(data)) {}
    Routine CreateSomethingBadOnFace() override;

private:
    BadCircleCreatorData data;
};

class MaskCreator final : public SomethingBadOnFaceCreator {
public:
    MaskCreator(MaskCreatorData data, engine::Sprite sprite, float pixelsPerUnit)
        : data(std::move(data)), _newMaskSprite(std::move(sprite)), pixelsPerUnit(pixelsPerUnit) {}
    Routine CreateSomethingBadOnFace() override;

private:
    MaskCreatorData data;
    engine::Sprite _newMaskSprite;
    float pixelsPerUnit;
};

}  // namespace salon
