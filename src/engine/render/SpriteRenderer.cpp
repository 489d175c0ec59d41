/*
 * Places a sprite in the world by flipping it about its pivot and then applying the node's
 * transform, and uses this one mapping for the bounds and, inverted, for hit tests.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Configure(Settings& settings) {
    Drawable::Configure(settings);
    settings.Read("sprite", sprite);
    settings.Read("flipX", flipX);
    settings.Read("flipY", flipY);
}

Affine SpriteRenderer::Flip() const {
    return Affine::Compose({0, 0}, 0, {flipX ? -1 : 1, flipY ? -1 : 1});
}

Affine SpriteRenderer::SpriteToWorld() const {
    return GetNode().ToWorld() * Flip();
}

Rect SpriteRenderer::Bounds() const {
    return SpriteToWorld().Bounds(sprite.Bounds());
}

Rect SpriteRenderer::DrawnBounds() const {
    return SpriteToWorld().Bounds(sprite.DrawnBounds());
}

bool SpriteRenderer::Hits(Vec2 worldPoint) const {
    // The box test comes first, so that a point far away does not cause pixels to be decoded.
    return DrawnBounds().Contains(worldPoint) && sprite.Hits(SpriteToWorld().Inverse().Point(worldPoint));
}

void SpriteRenderer::Draw(Painter& painter) const {
    // Art pixels become world units first, 50 of them at 100 per unit giving 0.5, and are mirrored
    // after.
    painter.Draw(painter.CurrentPicture(sprite), Flip() * Affine::Compose({0, 0}, 0, Vec2(1 / sprite.PixelsPerUnit())));
}

}  // namespace engine
