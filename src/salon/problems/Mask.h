#pragma once

#include <cstdint>
#include <glm/ext/vector_int2.hpp>

#include "core/entities/EntityBehaviour.h"
#include "core/entities/EventBus.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "salon/problems/IBadOnFace.h"

namespace salon {

// Pixels are counted from the bottom left, and lists of them go row by row.
class IMask : public virtual core::IGlobalSubscriber {
public:
    virtual Ref<IMask> mask() = 0;
    virtual glm::ivec2 TextureSize() const = 0;
    virtual bool isMaskActive() const = 0;      // Some of it is painted.
    virtual bool isAlreadyDestroy() const = 0;  // It has been washed clean at least once.
    virtual const std::vector<bool>& PixelsMaskOnFace() const = 0;
    virtual const std::vector<std::uint8_t>& DefaultAlphaChanel() const = 0;
    virtual void MarkPixel(int i, int j) = 0;
    virtual void UnmarkPixel(int i, int j) = 0;
    virtual bool IsPosBehindMask(Vec2 position) const = 0;
    virtual void OnShowerOff() = 0;
    virtual bool IsInBounds(int i, int j) const = 0;
};

// The pixel of the renderer's sprite that lies at a point of the world.
glm::ivec2 PixelAt(const engine::SpriteRenderer& renderer, Vec2 position);

// The face mask, which lies unseen on the face until it is painted, and counts its painted pixels. It is done when most
// of it was painted and all was then washed off. Washed off sooner, it has to be painted again.
//
// Layout: "weight". The node also carries a SpriteRenderer, a CapsuleCollider and the ColoringRawImage that paints it.
class Mask final : public core::EntityBehaviourRiserEventOnStart,
                   public IBadOnFace,
                   public IMask,
                   public IBadOnFaceCalledFightSecondTime {
public:
    // Shows a transparent copy of the sprite, for the painter to work on.
    void SetSprite(const engine::Sprite& newSprite, float pixelsPerUnit);

    Vec2 Position() const override { return GetNode().Position(); }
    int Weight() const override { return weight; }
    bool InArea(Vec2 cursorPos) const override { return capsuleCollider2D->OverlapPoint(cursorPos); }
    void OnStruck() override {}

    Ref<IMask> mask() override { return this; }
    glm::ivec2 TextureSize() const override { return size; }
    bool isMaskActive() const override { return _countActivePixels > 0; }
    bool isAlreadyDestroy() const override { return washedClean; }
    const std::vector<bool>& PixelsMaskOnFace() const override { return painted; }
    const std::vector<std::uint8_t>& DefaultAlphaChanel() const override { return ownAlpha; }
    void MarkPixel(int i, int j) override;
    void UnmarkPixel(int i, int j) override;
    bool IsPosBehindMask(Vec2 position) const override;
    // Rinses off what is left, when that is too little to find.
    void OnShowerOff() override;
    // The first row and the first column count as outside.
    bool IsInBounds(int i, int j) const override { return i > 0 && i < size.x && j > 0 && j < size.y; }

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override;
    void RiseEvent() override;

    void DisableAllPixels();
    void OnLastPixelGone();
    void OnAllPixelsRemove();
    void OnPixelsRemove();

    Ref<engine::SpriteRenderer> spriteRenderer;
    Ref<engine::CapsuleCollider> capsuleCollider2D;
    int weight = 0;

    glm::ivec2 size{0, 0};
    std::vector<bool> painted;
    std::vector<std::uint8_t> ownAlpha;
    bool washedClean = false;
    int _countActivePixels = 0;
    int _halfPixelsCount = 0;  // More than this many must be painted at once.
    bool _isHalfPixels = false;
};

}  // namespace salon
