/*
 * Counts the painted pixels of the face mask and decides from them when the mask is done.
 * SetSprite must come first, since it sets the size, the painted list and the threshold that the
 * rest relies on. MarkPixel then adds and UnmarkPixel subtracts, and when the count is back at
 * zero OnLastPixelGone either destroys the mask, if the threshold was passed at some time, or
 * leaves it to be painted again.
 */
#include "salon/problems/Mask.h"

#include "engine/scene/Settings.h"
#include "salon/Bus.h"
#include "salon/DollSkinningCare.h"
#include "salon/problems/ColoringRawImage.h"
#include "salon/problems/SomethingBadOnFaceList.h"

namespace salon {

namespace {

// With 1000 opaque pixels the threshold is 700, which the 701st painted pixel passes, and
// OnShowerOff clears the rest at 35 or fewer.
constexpr float SHARE_TO_PAINT = 0.7F;
constexpr float LEFTOVER_SHARE = 0.05F;  // Of the share to paint.

}  // namespace

ENGINE_COMPONENT(Mask);

// At 100 pixels per unit, a point 0.5 right of and 0.25 above the lower left corner is pixel (50,
// 25). Truncation turns -0.5 into 0, which IsInBounds still rejects.
glm::ivec2 PixelAt(const engine::SpriteRenderer& renderer, Vec2 position) {
    const Vec2 pixel = (position - renderer.Bounds().Min()) * renderer.GetSprite().PixelsPerUnit();
    return {engine::TruncateToInt(pixel.x), engine::TruncateToInt(pixel.y)};
}

void Mask::Configure(engine::Settings& settings) {
    settings.Read("weight", weight);
}

void Mask::OnBind() {
    spriteRenderer = Require<engine::SpriteRenderer>();
    capsuleCollider2D = Require<engine::CapsuleCollider>();
}

void Mask::RiseEvent() {
    Tell(&ISomethingBadOnFaceList::AddSomethingBad, *this);
}

void Mask::OnDestroy() {
    Tell(&ISomethingBadOnFaceList::RemoveSomethingBad, *this, true);
}

void Mask::SetSprite(const engine::Sprite& newSprite, float pixelsPerUnit) {
    engine::Picture picture = newSprite.ReadPixels();
    size = {picture.Width(), picture.Height()};
    painted.assign(picture.Pixels().size(), false);
    ownAlpha.clear();
    int opaqueCount = 0;
    for (engine::Pixel& pixel : picture.Pixels()) {
        opaqueCount += pixel.a != 0 ? 1 : 0;
        ownAlpha.push_back(std::exchange(pixel.a, 0));
    }
    _halfPixelsCount = static_cast<int>(static_cast<float>(opaqueCount) * SHARE_TO_PAINT);
    spriteRenderer->SetSprite(engine::Sprite(engine::Texture(std::move(picture)), Vec2(0.5F, 0.5F), pixelsPerUnit));
}

// Each call counts, so a pixel that is already painted must not be marked again. The index runs by
// rows: at width 4, (1, 2) is 9.
void Mask::MarkPixel(int i, int j) {
    painted[i + j * size.x] = true;
    if (++_countActivePixels > _halfPixelsCount) {
        _isHalfPixels = true;
    }
    if (_countActivePixels == 1) {
        // In this order, since she no longer moves her eyes once the mask is near.
        Tell(&IDollSkinningCare::ClosedEyes);
        Tell(&IDollSkinningCare::SetIsBrushMaskNear, true);
    }
}

void Mask::UnmarkPixel(int i, int j) {
    painted[i + j * size.x] = false;
    if (--_countActivePixels == 0) {
        OnLastPixelGone();
    }
}

bool Mask::IsPosBehindMask(Vec2 position) const {
    const glm::ivec2 pixel = PixelAt(*spriteRenderer, position);
    return IsInBounds(pixel.x, pixel.y) && painted[pixel.x + pixel.y * size.x];
}

void Mask::OnShowerOff() {
    // Without the first test an unpainted mask would pass the second, as its count is 0.
    if (isMaskActive() &&
        static_cast<float>(_countActivePixels) <= static_cast<float>(_halfPixelsCount) * LEFTOVER_SHARE) {
        DisableAllPixels();
        OnLastPixelGone();
    }
}

void Mask::DisableAllPixels() {
    core::EventBus::RaiseEvent<IColoringRawImage>([this](IColoringRawImage& painter) {
        for (int index = 0; index < size.x * size.y; ++index) {
            if (painted[index]) {
                painter.SetPixelToDefaultState({index % size.x, index / size.x});
            }
        }
        painter.OnAllPixelsInDefaultState();
    });
    painted.assign(painted.size(), false);
    // Set directly and not through UnmarkPixel, so OnShowerOff has to call OnLastPixelGone itself.
    _countActivePixels = 0;
}

void Mask::OnLastPixelGone() {
    if (_isHalfPixels) {
        OnAllPixelsRemove();
    } else {
        OnPixelsRemove();
    }
}

void Mask::OnAllPixelsRemove() {
    _isHalfPixels = false;
    OnPixelsRemove();
    Tell(&IDollSkinningCare::ShowBlush);
    GetNode().Destroy();
}

void Mask::OnPixelsRemove() {
    washedClean = true;
    // The flag falls before the eyes open, the reverse of MarkPixel, since it keeps her from
    // moving them.
    Tell(&IDollSkinningCare::SetIsBrushMaskNear, false);
    Tell(&IDollSkinningCare::OpenEyes);
}

}  // namespace salon
