#pragma once

#include "engine/render/Screen.h"

namespace core {

// Converts between pixels and units that have the same size on every screen.
class ScreenUtility {
public:
    static float PxToDP(float pixels) { return pixels * UNITS_PER_INCH / engine::Screen::Dpi(); }
    static float DPToPx(float units) { return units * engine::Screen::Dpi() / UNITS_PER_INCH; }

private:
    static constexpr float UNITS_PER_INCH = 160;
};

}  // namespace core
