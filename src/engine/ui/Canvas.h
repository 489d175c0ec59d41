#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The root of a user interface. It keeps its node HEIGHT units high, as wide as the screen's shape asks, and placed so
// that world positions below it are screen pixels from the bottom left. Canvases are drawn over the world, and they and
// all below them in hierarchy order. The node's ancestors must not be moved or scaled. It has no layout keys.
class Canvas final : public Component {
public:
    static constexpr float HEIGHT = 1280;

    // The same for every canvas.
    static Vec2 Size();
    static float ScaleFactor();  // Screen pixels to a canvas unit.

    // Screen calls this when it is resized.
    static void FitAll();

private:
    void Configure(Settings& settings) override;
    void OnBind() override;
    void Fit();
};

}  // namespace engine
