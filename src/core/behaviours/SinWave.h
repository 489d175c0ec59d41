#pragma once

#include "engine/data/Describe.h"

#include <optional>
#include <vector>

namespace core {

// One rise and fall of a wave.
struct SinAnimationUnit {
    float riseInterval = 0;
    float fallInterval = 0;
    float amplitude = 0;
};
BOOST_DESCRIBE_STRUCT(SinAnimationUnit, (), (riseInterval, fallInterval, amplitude))

// The motion that SinSwinging and SinXWidening share; its fields are their layout keys.
class SinWave {
public:
    static constexpr int CONTINUOUS = 0;
    static constexpr int BUMP_AND_PAUSE = 1;
    static constexpr int UNITS = 2;

    void StartAt(float time) { stageStartTime = time; }
    // The offset at that time, shift included, or nothing while the value is to stay as it is.
    std::optional<float> Advance(float now);

    int mode = UNITS;
    float amplitude = 0;
    float speed = 0;
    float shift = 0;
    float pause = 0;
    std::vector<SinAnimationUnit> animations;

private:
    std::optional<float> AdvanceBump(float now);
    std::optional<float> AdvanceUnits(float now);

    bool pausing = false;
    float stageStartTime = 0;
    std::size_t currentAnimationUnit = 0;
};
BOOST_DESCRIBE_STRUCT(SinWave, (), (mode, amplitude, speed, shift, pause, animations))

}  // namespace core
