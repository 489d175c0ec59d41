/*
 * Changes the alpha of the mask's pixels inside a round brush, and tells the mask of each pixel
 * that changed. Painting brings back a pixel's own alpha, and washing sets it to 0. Both go
 * through SwapAlphaChanelInArea, which asks for the mask on the first dab and then keeps it.
 */
#include "salon/problems/ColoringRawImage.h"

#include "engine/scene/Settings.h"
#include "salon/Bus.h"

namespace salon {

namespace {

// Visits the offsets that lie less than `half` - 0.5 from the centre.
template <class Visitor>
void ForEachInDisc(int half, Visitor visit) {
    // The square of half - 0.5 is half * half - half + 0.25. For a half of 40 the limit is 1560,
    // so row 0 reaches 39 pixels to each side and row 39 reaches 6. The outermost rows leave half
    // - 1 under the root, so it never goes negative.
    const int limit = half * half - half;  // The largest whole number below the radius squared.
    for (int y = 1 - half; y < half; ++y) {
        const int reach = static_cast<int>(std::sqrt(limit - y * y));
        for (int x = -reach; x <= reach; ++x) {
            visit(x, y);
        }
    }
}

void SetAlpha(engine::Texture& texture, int x, int y, std::uint8_t alpha) {
    // The whole pixel is read and written back, so its colour survives washing and painting needs
    // to restore only the alpha.
    engine::Pixel pixel = texture.GetPixel(x, y);
    pixel.a = alpha;
    texture.SetPixel(x, y, pixel);
}

}  // namespace

ENGINE_COMPONENT(ColoringRawImage);

void ColoringRawImage::Configure(engine::Settings& settings) {
    settings.Read("standartBrushSize", standartBrushSize);
}

void ColoringRawImage::ToVisibleState(Vec2 position) {
    SwapAlphaChanelInArea(position, Stroke::Paint, standartBrushSize);
}

void ColoringRawImage::ToDefaultState(Vec2 position) {
    // Multiplied before dividing, as 3 / 2 alone is 1 in integers: a size of 80 gives 120.
    SwapAlphaChanelInArea(position, Stroke::Wash, standartBrushSize * 3 / 2);
}

void ColoringRawImage::SetPixelToDefaultState(glm::ivec2 pixel) {
    engine::Texture texture = maskSprite->GetSprite().GetTexture();
    SetAlpha(texture, pixel.x, pixel.y, 0);
}

void ColoringRawImage::SwapAlphaChanelInArea(Vec2 position, Stroke stroke, int brushSize) {
    if (!_mask) {
        _mask = Ask(&IMask::mask);
    }
    IMask& mask = *_mask;  // The last washed pixel may destroy it, but its memory stays for the frame.
    const std::vector<std::uint8_t>& ownAlpha = mask.DefaultAlphaChanel();
    engine::Texture texture = maskSprite->GetSprite().GetTexture();
    const engine::Picture& shown = texture.Pixels();
    const glm::ivec2 centre = PixelAt(*maskSprite, position);

    ForEachInDisc(brushSize / 2, [&](int offsetX, int offsetY) {
        const int x = centre.x + offsetX;
        const int y = centre.y + offsetY;
        // Comes before ownAlpha is indexed, so a brush that hangs over the edge just loses its
        // outer part.
        if (!mask.IsInBounds(x, y)) {
            return;
        }
        // The alpha values lie row by row: in a picture 100 wide, pixel (3, 2) is entry 203.
        const std::uint8_t wanted = stroke == Stroke::Paint ? ownAlpha[x + y * shown.Width()] : 0;
        // Overlapping dabs meet pixels that are already done. Skipping them keeps the mask from
        // hearing of the same change twice.
        if (shown.At(x, y).a == wanted) {
            return;
        }
        SetAlpha(texture, x, y, wanted);
        if (stroke == Stroke::Paint) {
            mask.MarkPixel(x, y);
        } else {
            mask.UnmarkPixel(x, y);
        }
    });
}

}  // namespace salon
