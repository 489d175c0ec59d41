#pragma once

#include "engine/data/Describe.h"

#include <optional>

namespace engine {

// Shows a sprite as a grid of pictures, one at a time: left to right from the top row, round and round.
struct SpriteSheet {
    int columns = 1;
    int rows = 1;
    float speed = 0;       // Pictures a second.
    double startTime = 0;  // The game time at which the first picture shows.

    bool operator==(const SpriteSheet&) const = default;
};
BOOST_DESCRIBE_STRUCT(SpriteSheet, (), (columns, rows, speed, startTime))

// How something is drawn, beyond its tint. A plain value: each drawn thing has its own copy, and the default draws as
// the art is. In a layout: "material": {"saturation": 0} or {"sheet": {"columns": 6, "speed": 12}}.
struct Material {
    float saturation = 1;   // 0 is grey.
    bool additive = false;  // Adds light to what lies behind instead of covering it.
    std::optional<SpriteSheet> sheet;

    bool operator==(const Material&) const = default;
};
BOOST_DESCRIBE_STRUCT(Material, (), (saturation, additive, sheet))

}  // namespace engine
