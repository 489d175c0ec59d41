#pragma once

#include "engine/scene/Template.h"
#include "salon/problems/Markers.h"

namespace salon {

// What each creator works with. The described fields come from the layout, and the markers are filled in by the
// creator.

struct AcneCreatorData {
    engine::Template acne;
    int minCountOfAcne = 0;
    int maxCountOfAcne = 0;
    Areas Coliders;
};
BOOST_DESCRIBE_STRUCT(AcneCreatorData, (), (acne, minCountOfAcne, maxCountOfAcne))

struct DirtCreatorData {
    engine::Template dirtUp;    // Anywhere in an area.
    engine::Template dirtDown;  // On a cheek.
    Areas Coliders;
    std::vector<PointWithSide> Points;
};
BOOST_DESCRIBE_STRUCT(DirtCreatorData, (), (dirtUp, dirtDown))

struct EyebrowHairsCreatorData {
    engine::Template LeftHairs;
    engine::Template RightHairs;
    std::vector<PointWithSide> Points;
};
BOOST_DESCRIBE_STRUCT(EyebrowHairsCreatorData, (), (LeftHairs, RightHairs))

struct BadCircleCreatorData {
    engine::Template badCircle;
    Ref<ISomethingBadOnFacePoint> Point;
};
BOOST_DESCRIBE_STRUCT(BadCircleCreatorData, (), (badCircle))

struct MaskCreatorData {
    engine::Template mask;
    Ref<ISomethingBadOnFacePoint> Point;
};
BOOST_DESCRIBE_STRUCT(MaskCreatorData, (), (mask))

}  // namespace salon
