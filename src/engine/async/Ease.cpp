/*
 * Computes easing curves from a few basic shapes. Each basic shape is written as the slow-starting
 * half, and Out and InOut derive the other variants from it by turning it round. Eased picks the
 * curve and pins both ends, so the shapes need not be exact there.
 */
#include "engine/async/Ease.h"

#include <cmath>

#include "engine/data/Math.h"

namespace engine {
namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.35 - 1.70), about -0.09.
float Back(float t) {
    constexpr float OVERSHOOT = 1.70158F;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

// A swing that dies away over three and a bit periods.
float Settling(float t) {
    constexpr float PERIOD = 0.3F;
    // At 0.15, half a period, the cosine is -1 and the value peaks near 1.35. At 1 it would still
    // be about 1.0005, which Eased replaces with 1.
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / PERIOD);
}

// A fall and three hops, each half as long as the one before.
float Bouncing(float t) {
    float position = t * 2.75F;
    float halfHop = 1;
    for (int hop = 0; hop < 3 && position > halfHop; ++hop) {
        // Position becomes the distance from the middle of the next hop. For t = 0.5 it goes from
        // 1.375 to -0.125 with halfHop 0.5, which gives 1 - 0.25 + 0.016, about 0.77.
        position -= halfHop * 1.5F;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + position * position;
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    // Each half runs the curve at double speed and half height: Quad at 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    switch (ease) {
        case Ease::Linear:
            return progress;
        case Ease::Step:
            return 0;
        case Ease::InSine:
            return Sine(progress);
        case Ease::OutSine:
            return Out(Sine, progress);
        case Ease::InOutSine:
            return InOut(Sine, progress);
        case Ease::InQuad:
            return Quad(progress);
        case Ease::OutQuad:
            return Out(Quad, progress);
        case Ease::InOutQuad:
            return InOut(Quad, progress);
        case Ease::InCubic:
            return Cubic(progress);
        case Ease::OutCubic:
            return Out(Cubic, progress);
        case Ease::InOutCubic:
            return InOut(Cubic, progress);
        case Ease::InBack:
            return Back(progress);
        case Ease::OutBack:
            return Out(Back, progress);
        case Ease::OutElastic:
            return Settling(progress);
        case Ease::OutBounce:
            return Bouncing(progress);
    }
    return progress;
}

}  // namespace engine
