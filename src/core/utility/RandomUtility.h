/*
 * Shuffles a list in place with the engine's random source.
 */
#pragma once

#include "engine/data/Random.h"

namespace core {

class RandomUtility {
public:
    template <class List>
    static void ShuffleList(List& list) {
        engine::Random::Shuffle(list);
    }
};

}  // namespace core
