/*
 * Turns the time into an offset by one of three modes: an endless sine, single bumps with pauses
 * between them, or a looping list of units. The last two measure from stageStartTime, which
 * StartAt sets and each finished stage moves on.
 */
#include "core/behaviours/SinWave.h"

#include "engine/data/Math.h"

#include <algorithm>

namespace core {

using engine::PI;

std::optional<float> SinWave::Advance(float now) {
    switch (mode) {
        case CONTINUOUS:
            return shift + amplitude * std::sin(now * speed);
        case BUMP_AND_PAUSE:
            return AdvanceBump(now);
        case UNITS:
            return AdvanceUnits(now);
        default:
            return std::nullopt;
    }
}

std::optional<float> SinWave::AdvanceBump(float now) {
    if (pausing) {
        if (now > stageStartTime + pause) {
            pausing = false;
            stageStartTime = now;
        }
        return std::nullopt;
    }
    const float angle = (now - stageStartTime) * speed;
    if (angle > PI) {
        pausing = true;
        stageStartTime = now;
    }
    // Held at PI, so that a late frame ends the bump level with shift, not below it.
    return shift + amplitude * std::sin(std::min(angle, PI));
}

std::optional<float> SinWave::AdvanceUnits(float now) {
    if (animations.empty()) {
        return std::nullopt;
    }
    const SinAnimationUnit& unit = animations[currentAnimationUnit];
    const float elapsed = now - stageStartTime;
    const float length = unit.riseInterval + unit.fallInterval;
    if (elapsed >= length) {
        // Adds the length instead of taking now, so that lateness does not pile up over the units.
        stageStartTime += length;
        currentAnimationUnit = (currentAnimationUnit + 1) % animations.size();
        return std::nullopt;
    }
    const bool rising = unit.riseInterval > 0 && elapsed <= unit.riseInterval;
    // Counts quarter waves: 0 to 1 rising, 1 to 2 falling. With a rise of 1 and a fall of 3,
    // elapsed 2.5 gives 1.5, about 0.71 of the amplitude.
    const float quarters =
        rising ? elapsed / unit.riseInterval : 1 + engine::InverseLerp(unit.riseInterval, length, elapsed);
    return shift + unit.amplitude * std::sin(quarters * PI / 2);
}

}  // namespace core
