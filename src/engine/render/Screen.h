#pragma once

#include "engine/async/Event.h"
#include "engine/data/Math.h"

namespace engine {

// The play area: the window without its letterbox bars, in pixels from the bottom left. It is 540 by 960 until the
// main loop says otherwise.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {width, height}; }
    static float Aspect() { return Size().x / Size().y; }
    static float Dpi() { return dpi; }
    // The part that no notch or rounded corner covers. On a desktop that is all of it.
    static Rect SafeArea() { return {0, 0, Size().x, Size().y}; }

    // Raised after the size has changed and every Canvas has been fitted to it.
    static Event<>& OnResized();

    // For the main loop.
    static void Resize(int newWidth, int newHeight);
    static void SetDpi(float value) { dpi = value; }

private:
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160;
};

}  // namespace engine
