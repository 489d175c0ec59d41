/*
 * Works out hunger, mood and the token price from the values passed in, storing nothing.
 */
#include "progression/pets/PetRules.h"

#include "core/records/AdditionalDollData.h"
#include "engine/data/Math.h"
#include "progression/pets/Tamagotchi.h"

namespace progression {
namespace {

constexpr float STARVATION_SECONDS = Tamagotchi::STARVATION_TIME;
constexpr float BASE_COINS_PER_SECOND = 0.0005787037F;
constexpr float PRICE_STEP = 5;
constexpr float TOKEN_PRICE_FACTOR = 3;

}  // namespace

float HungerAt(const core::AdditionalDollData& care, float now) {
    // Half a day, 43200 seconds, costs 25 points. The clamp stops at 0 after starvation and at 100
    // if the clock reads earlier than the check.
    const float lost = (now - care.lastHungerTimeCheck) * FULL_HUNGER / STARVATION_SECONDS;
    return engine::Clamp(care.lastHungerValue - lost, 0, FULL_HUNGER);
}

float TimeOfHunger(const core::AdditionalDollData& care, float level, float now) {
    const float hunger = HungerAt(care, now);
    return hunger <= level ? 0 : (hunger - level) * STARVATION_SECONDS / FULL_HUNGER + now;
}

int MoodIndex(float hunger, int moods) {
    // Also keeps the division below from meeting zero.
    if (moods <= 1) {
        return 0;
    }
    // Five moods are 25 apart, so hunger 60 gives 2.4 and index 2.
    const float step = FULL_HUNGER / static_cast<float>(moods - 1);
    return engine::Clamp(engine::RoundToInt(hunger / step), 0, moods - 1);
}

int TokenGetNowPrice(engine::TimeSpan left) {
    // Ten hours make 20.8 coins, or 4.17 steps; rounded up to 5, they cost 75.
    const float steps = std::ceil(static_cast<float>(left.TotalSeconds()) * BASE_COINS_PER_SECOND / PRICE_STEP);
    return engine::TruncateToInt(std::fmax(steps, 0.0F) * PRICE_STEP * TOKEN_PRICE_FACTOR);
}

}  // namespace progression
