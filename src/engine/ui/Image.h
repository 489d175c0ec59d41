#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Auto is Sliced for a sprite that has slice borders, unless the aspect is kept, and Simple otherwise.
BOOST_DEFINE_ENUM_CLASS(ImageMode, Auto, Simple, Sliced, Tiled)

// Horizontal grows from the left, Vertical from the bottom, Radial clockwise from twelve o'clock.
BOOST_DEFINE_ENUM_CLASS(FillMethod, Horizontal, Vertical, Radial)

// Shows a sprite in its node's rectangle. Without a sprite it draws nothing, unless it is solid.
//
// Layout keys, beside Graphic's:
//     "sprite"
//     "solid"         false; without a sprite, fills the rectangle with the colour
//     "mode"          "Auto", "Simple", "Sliced" or "Tiled" (from the bottom left)
//     "keepAspect"    false; a simple image is fitted inside the rectangle, towards the node's pivot
//     "cover"         false; a simple image keeps its aspect and fills the rectangle, cut evenly on both sides
//     "trim"          false; shows every sprite that it is given without its transparent margins
//     "borderScale"   1; multiplies the size of slice borders and tiles. Borders shrink evenly where they do not fit
//     "nativeSize"    false; sizes the node to the layout's sprite
//     "flipX", "flipY"
//     "fill"          1; the share that shows, in any mode
//     "fillMethod"    "Horizontal", "Vertical" or "Radial"
//     "fillReversed"  false; from the right, from the top, or anticlockwise
class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }

    void SetKeepAspect(bool value) { keepAspect = value; }
    void SetFlipX(bool value) { flipX = value; }
    void SetFlipY(bool value) { flipY = value; }

    float Fill() const { return fill; }
    void SetFill(float value) { fill = Clamp01(value); }

    // The sprite's size in canvas units; zero without one.
    Vec2 PreferredSize() const override;
    // Gives the node that size, if there is a sprite.
    void SetNativeSize();

    void Draw(Painter& painter) const override;

private:
    void Configure(Settings& settings) override;
    void DrawSector(Painter& painter, const Sprite& shown, const Rect& area) const;
    void DrawShape(Painter& painter, const Sprite& shown, const Rect& area) const;
    bool IsSliced(const Sprite& shown) const;

    Sprite sprite;
    ImageMode mode = ImageMode::Auto;
    bool solid = false;
    bool keepAspect = false;
    bool cover = false;
    bool trim = false;
    float borderScale = 1;
    bool flipX = false;
    bool flipY = false;
    float fill = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;
};

}  // namespace engine
