/*
 * Turns text into a window size whose two sides both lie between 64 and Picture::MAX_SIDE.
 */
#include "engine/WindowOptions.h"

#include "engine/data/Strings.h"
#include "engine/render/Picture.h"

namespace engine {

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
    constexpr int MIN_SIDE = 64;
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0, which the range check turns down.
    const WindowSize size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    const auto fits = [](int side) { return side >= MIN_SIDE && side <= Picture::MAX_SIDE; };
    return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

}  // namespace engine
