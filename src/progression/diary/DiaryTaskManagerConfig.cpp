/*
 * Keeps prize amounts within range and decides which shades count as a configured colour.
 */
#include "progression/diary/DiaryTaskManagerConfig.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace progression {
namespace {

bool IsWithin(float value, float min, float max) {
    return min <= value && value <= max;
}

int Times(int amount, int factor) {
    // Multiplied in 64 bits and then clamped, so 2,000,000,000 times 2 gives INT_MAX rather than
    // overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} * factor, INT_MIN, INT_MAX));
}

}  // namespace

void DiaryTaskPrise::OnAfterDeserialize() {
    coins = std::max(coins, 0);
    diamonds = std::max(diamonds, 0);
}

DiaryTaskPrise DiaryTaskPrise::operator*(int factor) const {
    return {Times(coins, factor), Times(diamonds, factor)};
}

bool DiaryTaskColorConfig::IsColorInRange(engine::Color candidate) const {
    const engine::Hsv hsv = candidate.ToHsv();
    if (!IsWithin(hsv.s, minSaturation, maxSaturation) || !IsWithin(hsv.v, minValue, maxValue)) {
        return false;
    }
    // With minHue 0.9 and maxHue 0.1, both 0.95 and 0.05 pass; equal bounds let every hue through.
    return minHue < maxHue ? IsWithin(hsv.h, minHue, maxHue) : hsv.h >= minHue || hsv.h <= maxHue;
}

}  // namespace progression
