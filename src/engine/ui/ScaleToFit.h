#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Shrinks its node, and all that is laid out in it, where the parent's rectangle is too small for it. A window is
// thus drawn once for the common screen and still fits the narrowest.
//
// Layout: "margin" ([x, y], kept free on each side).
class ScaleToFit final : public Component {
private:
    void Configure(Settings& settings) override;
    void OnEnable() override { OnLayout(); }
    void OnLayout() override;

    Vec2 margin;
};

}  // namespace engine
