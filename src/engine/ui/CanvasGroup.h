#pragma once

#include "engine/render/Drawable.h"

namespace engine {

// Fades its node and all below it, and can put them out of the pointer's reach. Nested groups multiply.
//
// Layout keys: "alpha" (1), "blocksInput" (true), "interactable" (true).
class CanvasGroup final : public AppearanceModifier {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    // When false, the pointer passes through the whole group to what lies behind.
    bool BlocksInput() const { return blocksInput; }
    void SetBlocksInput(bool value) { blocksInput = value; }

    // When false, the group still stops the pointer, but its controls do not answer.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void Modify(Appearance& appearance) const override { appearance.alpha *= alpha; }

private:
    void Configure(Settings& settings) override;

    float alpha = 1;
    bool blocksInput = true;
    bool interactable = true;
};

}  // namespace engine
