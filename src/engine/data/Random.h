#pragma once

#include "engine/data/Math.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

// The game's one source of chance. A seed fixes every draw that follows; without one, each run differs.
// Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Takes a new seed from the system.
    static void Reset();

    // Whole numbers leave `max` out; an empty range gives `min`.
    static int Range(int min, int max);
    // Fractions may reach both bounds, which may come in either order.
    static float Range(float min, float max);
    static float Value() { return Range(0.0F, 1.0F); }
    // From 0 up to, but never, 1.
    static double NextDouble();
    static Vec2 InsideUnitCircle();

    // A place in a list of that size; 0 if it is empty.
    static std::size_t Index(std::size_t size);

    // Throws std::out_of_range for an empty list.
    template <class List>
    static decltype(auto) Pick(List& list) {
        if (std::empty(list)) {
            throw std::out_of_range("Random::Pick: the list is empty");
        }
        return list[Index(std::size(list))];
    }

    template <class List>
    static void Shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left) {
            std::swap(list[left - 1], list[Index(left)]);
        }
    }
};

}  // namespace engine
