#pragma once

#include "engine/data/TimeSpan.h"

namespace core {
struct AdditionalDollData;
}  // namespace core

// Hunger runs from 100, full, down to 0. Nothing ticks it: it follows from the care record and the game clock.
namespace progression {

inline constexpr float FULL_HUNGER = 100;

float HungerAt(const core::AdditionalDollData& care, float now);

// The game-clock time at which hunger falls to that level, or 0 when it has already.
float TimeOfHunger(const core::AdditionalDollData& care, float level, float now);

// Which of that many moods, from starving to full, is nearest.
int MoodIndex(float hunger, int moods);

// The coins that bring an ordered pet token at once: 150 for a day, in steps of 15.
int TokenGetNowPrice(engine::TimeSpan left);

}  // namespace progression
