#pragma once

#include "salon/problems/Mask.h"

namespace salon {

class IColoringRawImage : public virtual core::IGlobalSubscriber {
public:
    virtual void ToVisibleState(Vec2 position) = 0;
    virtual void ToDefaultState(Vec2 position) = 0;
    // Clear single pixels without counting them, and then say that all are done.
    virtual void SetPixelToDefaultState(glm::ivec2 pixel) = 0;
    virtual void OnAllPixelsInDefaultState() = 0;
};

// Paints the mask in and washes it out, a round dab at a time, on the sprite renderer of its own node.
//
// Layout: "standartBrushSize", the brush's diameter in the mask's pixels. The shower's is half as much again.
class ColoringRawImage final : public engine::Component, public IColoringRawImage {
public:
    void ToVisibleState(Vec2 position) override;
    void ToDefaultState(Vec2 position) override;
    void SetPixelToDefaultState(glm::ivec2 pixel) override;
    void OnAllPixelsInDefaultState() override {}  // A texture sends its changed pixels on by itself.

private:
    enum class Stroke { Paint, Wash };

    void Configure(engine::Settings& settings) override;
    void OnBind() override { maskSprite = Require<engine::SpriteRenderer>(); }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    void SwapAlphaChanelInArea(Vec2 position, Stroke stroke, int brushSize);

    Ref<engine::SpriteRenderer> maskSprite;
    int standartBrushSize = 80;
    Ref<IMask> _mask;
};

}  // namespace salon
