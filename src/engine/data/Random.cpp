/*
 * Feeds every draw from one 64-bit Mersenne Twister, made on first use with a seed from the
 * system, so a single Seed call fixes draws of all kinds alike.
 */
#include "engine/data/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

void Random::Reset() {
    Seed(std::random_device{}());
}

int Random::Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * NextDouble());
}

double Random::NextDouble() {
    return std::uniform_real_distribution(0.0, 1.0)(Generator());
}

Vec2 Random::InsideUnitCircle() {
    // Without the square root, points would crowd the centre: a quarter of the area lies within
    // radius 0.5, and so do a quarter of the draws, those up to 0.25.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0F, 360.0F));
}

std::size_t Random::Index(std::size_t size) {
    return size == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, size - 1)(Generator());
}

}  // namespace engine
