#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Cuts what is drawn on its node and below it to the node's rectangle, which is taken as upright. Masks nest.
//
// Layout keys: "padding" (canvas units inwards: one number, or [left, top, right, bottom]).
class RectMask final : public AppearanceModifier {
public:
    void SetPadding(Insets value) { padding = value; }

    // What shows through, in screen pixels.
    Rect WorldRect() const;
    bool Contains(Vec2 screenPoint) const { return WorldRect().Contains(screenPoint); }

    void Modify(Appearance& appearance) const override;

private:
    void Configure(Settings& settings) override;

    Insets padding;
};

}  // namespace engine
