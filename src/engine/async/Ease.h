#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InBack, OutBack, OutElastic, OutBounce)

// Maps progress from 0 to 1 onto the curve, which starts at 0, ends at 1 and may overshoot between.
float Eased(Ease ease, float progress);

}  // namespace engine
