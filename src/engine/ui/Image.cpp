/*
 * Draws a sprite, or a flat colour, in the node's rectangle. Draw settles the area, then sets the
 * flip and the cut for a partial fill on the painter, and DrawShape last chooses how the art maps
 * onto the area. Areas are in canvas units and parts of a sprite in its own pixels; the scales
 * passed along turn the second into the first.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Settings.h"

#include <array>

namespace engine {
namespace {

constexpr float MOST_TILES_ALONG_A_SIDE = 256;

Rect CanvasOf(const Sprite& sprite) {
    return Rect::FromMinMax({0, 0}, sprite.Size());
}

void DrawStretched(Painter& painter, const Sprite& sprite, const Rect& part, const Rect& area) {
    painter.DrawPart(sprite, part, area, std::max(area.width / part.width, area.height / part.height));
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& area, float scale) {
    const Insets slice = sprite.Slice();
    const Vec2 low(slice.left, slice.bottom);
    const Vec2 high(slice.right, slice.top);
    // Borders that do not fit shrink by one scale for both axes, so corners keep their shape: 30
    // and 30 at scale 1 in a width of 40 give a scale of 2/3 and borders of 20.
    for (int axis = 0; axis < 2; ++axis) {
        if ((low + high)[axis] * scale > area.Size()[axis]) {
            scale = area.Size()[axis] / (low + high)[axis];
        }
    }
    // Where the borders meet in the art, a sliver of their seam is what stretches.
    const Vec2 size = sprite.Size();
    const Vec2 middleEnd(std::max(size.x - high.x, low.x + 0.25F), std::max(size.y - high.y, low.y + 0.25F));
    const std::array<Vec2, 4> from{Vec2(0), low, middleEnd, size};
    const std::array<Vec2, 4> to{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            painter.DrawPart(sprite, cell(from), cell(to), scale);
        }
    }
}

void DrawTiled(Painter& painter, const Sprite& sprite, const Rect& area, float scale) {
    // The scale grows where there would be too many tiles: a width of 1000 with art 2 wide at
    // scale 1 would take 500, so the scale becomes about 1.95 and 256 suffice.
    const Vec2 leastScale = area.Size() / sprite.Size() / MOST_TILES_ALONG_A_SIDE;
    scale = std::max({scale, leastScale.x, leastScale.y});
    const Vec2 size = sprite.Size() * scale;
    const auto tilesAlong = [&](int axis) {
        return CeilToInt(std::min(area.Size()[axis] / size[axis], MOST_TILES_ALONG_A_SIDE));
    };
    for (int row = 0; row < tilesAlong(1); ++row) {
        for (int column = 0; column < tilesAlong(0); ++column) {
            const Vec2 corner = area.Min() + size * Vec2(column, row);
            const Rect tile = Rect::FromMinMax(corner, corner + size).Intersection(area);
            // Tiles over the top or right edge are cropped, not squeezed: with 20 of its 40 units
            // inside, the last one shows the left half of the art.
            painter.DrawPart(sprite, Rect::FromMinMax({0, 0}, tile.Size() / scale), tile, scale);
        }
    }
}

// The largest rectangle of that shape inside `outer`.
Rect Fitted(Vec2 shape, const Rect& outer, Vec2 alignment) {
    const Vec2 size = shape * std::min(outer.width / shape.x, outer.height / shape.y);
    const Vec2 corner = outer.Min() + (outer.Size() - size) * alignment;
    return Rect::FromMinMax(corner, corner + size);
}

}  // namespace

ENGINE_COMPONENT(Image);

void Image::Configure(Settings& settings) {
    Graphic::Configure(settings);
    settings.Read("sprite", sprite);
    settings.Read("solid", solid);
    settings.Read("mode", mode);
    settings.Read("keepAspect", keepAspect);
    settings.Read("cover", cover);
    settings.Read("trim", trim);
    settings.Read("borderScale", borderScale);
    settings.Read("flipX", flipX);
    settings.Read("flipY", flipY);
    SetFill(settings.Get("fill", fill));
    settings.Read("fillMethod", fillMethod);
    settings.Read("fillReversed", fillReversed);
    // Last, since the size depends on the sprite and on trim.
    if (settings.Get("nativeSize", false)) {
        SetNativeSize();
    }
}

Vec2 Image::PreferredSize() const {
    return (trim ? sprite.DrawnRect().Size() : sprite.Size()) / Sprite::PIXELS_PER_CANVAS_UNIT;
}

void Image::SetNativeSize() {
    if (sprite) {
        GetNode().SetSize(PreferredSize());
    }
}

// An explicit Sliced wins over keepAspect and cover; in Auto either of them turns slicing off.
bool Image::IsSliced(const Sprite& shown) const {
    return mode == ImageMode::Sliced || (mode == ImageMode::Auto && !keepAspect && !cover && shown.Slice() != Insets{});
}

void Image::Draw(Painter& painter) const {
    Rect area = GetNode().LocalRect();
    if ((!sprite && !solid) || fill <= 0 || area.IsEmpty() || !painter.IsNear(area)) {
        return;
    }
    const Sprite shown = trim ? painter.CurrentPicture(sprite).Trimmed() : painter.CurrentPicture(sprite);
    // The steps below divide by the size of the art.
    if (shown && CanvasOf(shown).IsEmpty()) {
        return;
    }
    // A partial fill is then measured over the fitted area, not over the whole rectangle.
    if (shown && keepAspect && !cover && mode != ImageMode::Tiled && !IsSliced(shown)) {
        area = Fitted(shown.Size(), area, GetNode().Pivot());
    }
    const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    // Mirrors about the middle of the area: with the middle at x 50, 10 goes to 90.
    painter.Transform(Affine::Compose(area.Center() - area.Center() * flip, 0, flip));

    if (fill >= 1) {
        DrawShape(painter, shown, area);
    } else if (fillMethod == FillMethod::Radial) {
        DrawSector(painter, shown, area);
    } else {
        const Vec2 growth =
            (fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1)) * (fillReversed ? -1.0F : 1.0F);
        // The second vector points to the side that is kept. In a width of 100, a fill of 0.25
        // cuts at 25 and keeps what is left of it; reversed, it cuts at 75 and keeps the right.
        painter.KeepOnly({{area.Center() + growth * area.Size() * (fill - 0.5F), -growth}});
        DrawShape(painter, shown, area);
    }
}

// Half a turn at a time, as only that much lies between two straight cuts.
void Image::DrawSector(Painter& painter, const Sprite& shown, const Rect& area) const {
    const Vec2 centre = area.Center();
    const Vec2 firstHalf(fillReversed ? -1 : 1, 0);
    // At 0.25 the hand points to three o'clock and the side above it is kept, which leaves the top
    // right quarter of the right half. At 0.75 the right half is drawn whole, then the lower left
    // quarter.
    const HalfPlane behindTheHand{centre, -Rotated(firstHalf, -firstHalf.x * fill * 360)};
    if (fill > 0.5F) {
        painter.KeepOnly({{centre, firstHalf}});
        DrawShape(painter, shown, area);
    }
    painter.KeepOnly({{centre, fill > 0.5F ? -firstHalf : firstHalf}, behindTheHand});
    DrawShape(painter, shown, area);
}

void Image::DrawShape(Painter& painter, const Sprite& shown, const Rect& area) const {
    const float nativeScale = borderScale / Sprite::PIXELS_PER_CANVAS_UNIT;
    if (!shown) {
        painter.Fill(area);
    } else if (mode == ImageMode::Tiled) {
        DrawTiled(painter, shown, area, nativeScale);
    } else if (IsSliced(shown)) {
        DrawSliced(painter, shown, area, nativeScale);
    } else {
        // Cover cuts the art instead of drawing past the area: art of 200 by 100 in a square area
        // shows its pixels from 50 to 150 across.
        DrawStretched(painter, shown, cover ? Fitted(area.Size(), CanvasOf(shown), Vec2(0.5F)) : CanvasOf(shown), area);
    }
}

}  // namespace engine
