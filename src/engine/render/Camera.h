#pragma once

#include "engine/data/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

// An upright orthographic view of the world, centred on its node. It sees every z and never sees a Canvas.
// The main camera fills the screen; any other draws only when asked for a picture, and may be hidden meanwhile.
//
// Layout keys: "main" (false), "size" (half the view's height in world units, 5), "background" (a colour, transparent),
// "layers" (a list of the layers from 0 to 31 that it sees; all of them).
class Camera final : public Component {
public:
    // The enabled camera that is marked as main; empty when there is none, and then no world is drawn.
    static Ref<Camera> Main();
    void MakeMain();

    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float halfHeight) { size = halfHeight; }
    Color Background() const { return background; }

    // One bit for each layer.
    void SetLayerMask(std::uint32_t value) { layerMask = value; }
    bool Sees(int layer) const { return layer >= 0 && layer < LAYER_COUNT && (layerMask >> layer & 1U) != 0; }

    // The view as it lies on the screen. Screen positions are pixels from the bottom left, as under a Canvas.
    float Aspect() const;
    Rect VisibleRect() const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;

    // From the world to the pixels of a picture of that size, whose height the view fills.
    Affine WorldToPixels(Vec2 pictureSize) const;

    // Draws the world as it stands now, over the background, whose alpha the picture keeps.
    // Throws std::logic_error while the Renderer is closed, or for a size outside 1 to Picture::MAX_SIDE.
    Picture Render(int width, int height) const;

private:
    static constexpr int LAYER_COUNT = 32;

    void Configure(Settings& settings) override;
    void OnBind() override;
    void OnEnable() override;

    bool main = false;
    float size = 5;
    Color background = Color::CLEAR;
    std::uint32_t layerMask = ~0U;
};

}  // namespace engine
