#pragma once

#include "engine/render/Sprite.h"

namespace core {

// Sprites and copies of a loaded picture.
struct Texture2DExtensions {
    static inline const engine::Vec2 defaultPivot{0.5F, 0.5F};
    static constexpr float DEFAULT_PPU = 100;

    static engine::Sprite ToSprite(const engine::Texture& texture) {
        return engine::Sprite(texture, defaultPivot, DEFAULT_PPU);
    }
    static engine::Sprite CreateSprite(const engine::Texture& texture, const engine::Rect& area) {
        return {texture, area, defaultPivot, DEFAULT_PPU};
    }

    // Another handle to the same pixels.
    static engine::Texture ToTexture2D(const engine::Texture& texture) { return texture; }
    static engine::Texture Copy(const engine::Texture& texture) { return engine::Texture(texture.Pixels()); }
    static engine::Texture Rescale(const engine::Texture& texture, int width, int height) {
        return engine::Texture(texture.Pixels().Resampled(width, height));
    }
};

}  // namespace core
