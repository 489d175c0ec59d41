#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows a sprite in the world at its own size, with its pivot on the node. SetEnabled hides it alone.
//
// Layout keys, beside Drawable's: "sprite", "flipX", "flipY".
class SpriteRenderer final : public Drawable {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }

    // Mirrors about the pivot.
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    // Upright rectangles in the world around the sprite's canvas, and around its drawn part. Without a sprite they
    // are the node's position.
    Rect Bounds() const;
    Rect DrawnBounds() const;

    // Whether the sprite's outline holds the point, shown or not.
    bool Hits(Vec2 worldPoint) const;

    // From the sprite's own space (world units around its pivot) to the world.
    Affine SpriteToWorld() const;

    void Draw(Painter& painter) const override;

private:
    void Configure(Settings& settings) override;
    Affine Flip() const;

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
