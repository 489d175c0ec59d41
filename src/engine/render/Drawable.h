#pragma once

#include "engine/data/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

// A component that shows something while it is enabled.
//
// Under a Canvas things are drawn in hierarchy order. Anywhere else they are in the world, where a camera that sees
// the node's layer draws them by sorting order, then from the largest z to the smallest, then in hierarchy order.
//
// Layout keys: "color", "alpha", "material" (see Material), "sortingOrder".
class Drawable : public Component {
public:
    // Multiplies the art.
    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    const Material& GetMaterial() const { return material; }
    void SetMaterial(const Material& value) { material = value; }
    void SetSaturation(float value) { material.saturation = value; }

    // In the world, a higher order is drawn over a lower one whatever their z.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // The painter arrives set to this node's space, tint and material. Frames may go undrawn, so nothing that the game
    // reads may change here.
    virtual void Draw(Painter& painter) const = 0;

protected:
    void Configure(Settings& settings) override;

private:
    engine::Color color;
    Material material;
    int sortingOrder = 0;
};

// What a node passes down to everything drawn on it and below it.
struct Appearance {
    float alpha = 1;
    Rect clip;  // In screen pixels.
};

// A component under a Canvas that changes the appearance of its node and of all below it.
class AppearanceModifier : public Component {
public:
    virtual void Modify(Appearance& appearance) const = 0;
};

}  // namespace engine
