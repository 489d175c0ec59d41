/*
 * Turns drawables into tinted, clipped polygons over atlas pages and passes them to the batcher.
 * Paint sets the transform, tint, material and clip, then calls the drawable, which calls back
 * into the drawing methods here. Sprites go through DrawCanvas, which picks a reduced level and
 * asks SlotOf for its place in the atlas; glyphs bring their own slot, and both end in AddQuad.
 * During the first painting, pictures that are not ready may be left out, and MustRepaint then
 * says that the target has to be painted again.
 */
#include "engine/render/Painter.h"

#include "engine/async/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureData.h"
#include "engine/render/gpu/Atlas.h"
#include "engine/render/text/FontFace.h"

namespace engine {
namespace {

// Half a step of an 8-bit channel: anything fainter would round to zero.
constexpr float INVISIBLE_ALPHA = 0.5F / 255;

// Bilinear sampling stays smooth up to about two texels to a pixel. Taking the next level a little before that costs
// no sharpness that shows, since a level is then enlarged by 5 % at most, and keeps a quarter of the memory for
// pictures that are drawn at about half their size.
constexpr float MOST_TEXELS_PER_PIXEL = 1.9F;

// Below this share of the target, switching blending off is not worth a draw call.
constexpr float SMALLEST_OPAQUE_SHARE = 0.125F;

// How far beyond each side of the target pictures are prepared, in its own widths and heights.
constexpr float LOOK_AHEAD = 1;

float Magnification(const Affine& transform) {
    // The longer axis decides, so that an unevenly stretched picture has enough detail in the
    // direction that needs more.
    return std::max(Length(transform.xAxis), Length(transform.yAxis));
}

Affine Stretch(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return Affine::Compose(to.Min() - from.Min() * scale, 0, scale);
}

// Each level halves the picture. At 3 texels to a pixel, level 0 is passed over (3 > 1.9) and
// level 1 is taken (3 <= 3.8), leaving 1.5 to a pixel. Levels that would not fit an atlas page
// with a border on both sides are passed over too, as far as there are smaller ones.
int LevelFor(const TextureFrame& frame, float magnification, int largestSide) {
    const float texelsPerPixel = frame.TexelsPerPixel().x / magnification;
    int level = 0;
    while (level + 1 < TextureData::LEVELS &&
           (texelsPerPixel > MOST_TEXELS_PER_PIXEL * static_cast<float>(1 << level) ||
            Texels::Reduced(std::max(frame.width, frame.height), level) + 2 * Texels::BORDER > largestSide)) {
        ++level;
    }
    return level;
}

void PrepareUnlessPlaced(TextureData& texture, int level) {
    if (const auto& slot = texture.slots[level]; !slot || !slot->page) {
        texture.Prepare(level, TextureData::Need::Expected);
    }
}

// Clips a convex polygon to one side of a line. `kept` is emptied first, so it must not be the
// same vector as `polygon`.
void Cut(const std::vector<Vertex>& polygon, const HalfPlane& side, std::vector<Vertex>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        // Positive inside, negative outside and zero on the line. Corners on the line are kept,
        // and add no second point because the product below is then zero.
        const float fromDepth = Dot(from.position - side.point, side.inward);
        const float toDepth = Dot(to.position - side.point, side.inward);
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if (fromDepth * toDepth < 0) {
            // Where the edge crosses the line: depths of 3 and -1 give 0.75 of the way. The colour
            // is not blended, as all corners of a quad share one.
            const float share = fromDepth / (fromDepth - toDepth);
            kept.push_back({from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share,
                            from.color});
        }
    }
}

}  // namespace

Painter::Painter(Atlas& atlas, Batcher& batcher, Vec2 targetSize)
    : atlas(atlas),
      batcher(batcher),
      target(Rect::FromMinMax({0, 0}, targetSize)),
      surroundings(Rect::FromCenter(target.Center(), targetSize * (1 + 2 * LOOK_AHEAD))) {}

void Painter::Expect(const Sprite& sprite, Vec2 size) {
    // Where nothing has ever been drawn, nothing is likely to be.
    if (sprite && Renderer::IsOpen() && sprite.Size() != Vec2(0)) {
        // The larger ratio decides, as in Magnification, so that the prepared level is detailed
        // enough for both directions.
        const float magnification = std::max(size.x / sprite.Size().x, size.y / sprite.Size().y);
        PrepareUnlessPlaced(*sprite.texture, LevelFor(sprite.texture->Frame(), magnification, Picture::MAX_SIDE));
    }
}

void Painter::Paint(const Drawable& drawable, const Affine& toPixels, const Appearance& appearance) {
    if (drawable.Alpha() * appearance.alpha < INVISIBLE_ALPHA) {
        return;
    }
    this->toPixels = toPixels;
    tint = drawable.Color();
    alpha = appearance.alpha;
    material = drawable.GetMaterial();
    clip = appearance.clip;
    // Cuts hold for one drawable only; without this they would also trim the next.
    cuts.clear();
    batcher.Separate();
    drawable.Draw(*this);
}

void Painter::FillTarget(Color color) {
    toPixels = {};
    tint = color;
    alpha = 1;
    material = {};
    clip = target;
    cuts.clear();
    Fill(target);
}

bool Painter::MustRepaint() {
    // Ends the first painting for good, so that from the next one on SlotOf waits for no picture
    // but gets its texels at once. The flag is reset as it is read.
    isFirstPainting = false;
    return std::exchange(hasLeftOut, false);
}

void Painter::KeepOnly(std::initializer_list<HalfPlane> sides) {
    // An inward direction must stay at right angles to its line, so it goes through the transposed
    // inverse and not through the transform itself. If x is doubled, (1, 1) becomes (0.5, 1). This
    // is not normalised, which does no harm: Cut uses only the sign and the ratio of depths.
    const Affine back = toPixels.Inverse();
    cuts.clear();
    for (const HalfPlane& side : sides) {
        cuts.push_back({toPixels.Point(side.point), {Dot(back.xAxis, side.inward), Dot(back.yAxis, side.inward)}});
    }
}

Sprite Painter::CurrentPicture(const Sprite& sprite) const {
    if (!material.sheet) {
        return sprite;
    }
    const SpriteSheet& sheet = *material.sheet;
    const int columns = std::max(1, sheet.columns);
    const int rows = std::max(1, sheet.rows);
    // Before the start time the first picture stays.
    const int index = FloorToInt(std::max(0.0, (Time::SinceStart() - sheet.startTime) * sheet.speed));
    const Vec2 size = sprite.Size() / Vec2(columns, rows);
    // Pictures count from the top row while y goes up, hence the flipped row. With 6 columns and 2
    // rows, index 7 is column 1 of the bottom row, and index 13 is column 1 of the top row again.
    const Vec2 corner = size * Vec2(index % columns, rows - 1 - index / columns % rows);
    return sprite.Part(Rect::FromMinMax(corner, corner + size)).WithPivot(sprite.Pivot());
}

void Painter::Draw(const Sprite& sprite, const Affine& placement) {
    const Vec2 size = sprite.Size();
    // The pivot is a share of the size; moving it to the origin first makes the sprite turn and
    // scale around it.
    const Affine canvasToPixels = toPixels * placement * Affine{.origin = -sprite.Pivot() * size};
    DrawCanvas(sprite, Rect::FromMinMax({0, 0}, size), canvasToPixels, Magnification(canvasToPixels));
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& area, float unitsPerPixel) {
    if (!part.IsEmpty() && !area.IsEmpty()) {
        // The level follows from `unitsPerPixel` and the transform, not from how far the part is
        // stretched, so parts of one sprite drawn with the same value share a level.
        DrawCanvas(sprite, part, toPixels * Stretch(part, area), Magnification(toPixels) * unitsPerPixel);
    }
}

void Painter::Fill(const Rect& area) {
    static const Sprite WHITE{Texture(Picture(1, 1, {255, 255, 255, 255}))};
    // The huge magnification keeps the single white texel at level 0, however large the area.
    DrawPart(WHITE, {0, 0, 1, 1}, area, Picture::MAX_SIDE);
}

void Painter::DrawGlyph(FontFace& face, unsigned glyph, Vec2 origin, float fontSize, float outlineWidth) {
    const float pixelSize = fontSize * Magnification(toPixels);
    const GlyphPicture& picture = face.PictureOf(glyph, pixelSize, outlineWidth / fontSize, atlas);
    if (picture.slot) {
        const float scale = fontSize / picture.texelsPerEm;
        const Affine placement = Affine::Compose(origin + picture.corner * scale, 0, Vec2(scale));
        // The slot's area includes its border, which is taken off again here; half a texel of it
        // is then drawn on each side so that the edges fade out.
        const Vec2 size = Vec2(picture.slot->area.width, picture.slot->area.height) - 2.0F * Texels::BORDER;
        AddQuad(*picture.slot, Rect::FromMinMax(Vec2(-0.5F), size + 0.5F), toPixels * placement);
    }
}

void Painter::ExpectGlyph(FontFace& face, unsigned glyph, float fontSize, float outlineWidth) const {
    // Works out the same pixel size and outline share as DrawGlyph, so that the glyph prepared is
    // the one asked for later.
    face.Expect(glyph, fontSize * Magnification(toPixels), outlineWidth / fontSize);
}

void Painter::DrawCanvas(const Sprite& sprite, const Rect& part, const Affine& canvasToPixels, float magnification) {
    if (!sprite || tint.a * alpha < INVISIBLE_ALPHA) {
        return;
    }
    const TextureFrame& frame = sprite.texture->Frame();
    if (frame.width == 0) {
        return;
    }
    const int level = LevelFor(frame, magnification, atlas.LargestSide());
    // The size of one texel of this level in canvas units: at 2 texels to a unit, level 1 gives 2
    // / 2 = 1.
    const Vec2 texelSize = static_cast<float>(1 << level) / frame.TexelsPerPixel();
    // A trimmed picture covers only part of its canvas, so its first texel starts where the drawn
    // area does.
    const Affine texelsToCanvas = Affine::Compose(frame.drawn.Min() - sprite.Area().Min(), 0, texelSize);
    const Affine texelsToPixels = canvasToPixels * texelsToCanvas;

    // Half a texel more on each side lets a trimmed edge fade out. Where nothing was trimmed, the canvas ends first.
    const Vec2 levelSize(Texels::Reduced(frame.width, level), Texels::Reduced(frame.height, level));
    const Rect texels = Rect::FromMinMax((part.Min() - texelsToCanvas.origin) / texelSize,
                                         (part.Max() - texelsToCanvas.origin) / texelSize)
                            .Intersection(Rect::FromMinMax(Vec2(-0.5F), levelSize + 0.5F));
    const Rect bounds = texelsToPixels.Bounds(texels);
    if (texels.IsEmpty() || bounds.IsEmpty() || !bounds.Overlaps(surroundings)) {
        return;
    }
    // Near the target but outside the clip, it is only prepared, so that it may be ready when it
    // moves into view.
    if (!bounds.Overlaps(clip)) {
        PrepareUnlessPlaced(*sprite.texture, level);
    } else if (const AtlasSlot* slot = SlotOf(*sprite.texture, level)) {
        AddQuad(*slot, texels, texelsToPixels);
    }
}

const AtlasSlot* Painter::SlotOf(TextureData& texture, int level) {
    // Taking the changed area also clears it, so every level already on a page must be updated
    // now; one left for later would keep its old texels.
    const PixelRect changed = std::exchange(texture.changed, {});
    for (int other = 0; !changed.IsEmpty() && other < TextureData::LEVELS; ++other) {
        if (const auto& slot = texture.slots[other]; slot && slot->page) {
            Atlas::Update(*slot, Texels::Of(texture.KeptPixels(), other, texture.Frame().Trimmed(), changed));
        }
    }
    std::shared_ptr<AtlasSlot>& slot = texture.slots[level];
    if (!atlas.Use(slot)) {
        // Once one picture is left out, the target must be repainted anyway, so other missing ones
        // are left out too. Prepare stands first in the condition so that it still gets called for
        // each of them.
        if (isFirstPainting && (texture.Prepare(level, TextureData::Need::Now) || hasLeftOut)) {
            hasLeftOut = true;
            return nullptr;
        }
        const std::optional<Texels> texels = texture.TexelsAt(level);
        slot = texels ? atlas.Add(*texels) : nullptr;
    }
    return slot.get();
}

void Painter::AddQuad(const AtlasSlot& slot, const Rect& texels, const Affine& texelsToPixels) {
    const Rect whole = texelsToPixels.Bounds(texels);
    if (!whole.Overlaps(clip)) {
        return;
    }
    const float opacity = Clamp01(tint.a * alpha);
    // Colours are multiplied by the opacity beforehand. An additive material has alpha 0, so its
    // light is added and nothing behind it is covered.
    const Pixel color{ChannelToByte(tint.r * opacity), ChannelToByte(tint.g * opacity), ChannelToByte(tint.b * opacity),
                      ChannelToByte(material.additive ? 0 : opacity)};

    const Vec2 low = texels.Min();
    const Vec2 high = texels.Max();
    // Texel coordinates count from inside the border, so the -0.5 that callers pass reaches
    // halfway into the border and not into a neighbouring picture.
    const Vec2 firstTexel(slot.area.x + Texels::BORDER, slot.area.y + Texels::BORDER);
    polygon.clear();
    for (const Vec2& corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
        polygon.push_back({texelsToPixels.Point(corner), (firstTexel + corner) / slot.page->size, color});
    }

    const auto keep = [&](const HalfPlane& side) {
        Cut(polygon, side, cutPolygon);
        // The result is swapped back, so each cut works on what the last one left, and both
        // buffers keep their memory.
        polygon.swap(cutPolygon);
    };
    std::ranges::for_each(cuts, keep);
    // A quad wholly inside the clip needs none of these four cuts.
    if (!clip.Contains(whole.Min()) || !clip.Contains(whole.Max())) {
        keep({clip.Min(), {1, 0}});
        keep({clip.Min(), {0, 1}});
        keep({clip.Max(), {-1, 0}});
        keep({clip.Max(), {0, -1}});
    }

    const Rect bounds = whole.Intersection(clip);
    // A turned, sheared or cut quad leaves parts of its bounds uncovered, so it may not pass as
    // opaque.
    const bool fillsBounds = cuts.empty() && texelsToPixels.xAxis.y == 0 && texelsToPixels.yAxis.x == 0;
    // On a target of 800 by 600, the bounds must cover at least 60000 pixels.
    const bool opaque = slot.opaque && color.a == 255 && fillsBounds &&
                        bounds.width * bounds.height >= target.width * target.height * SMALLEST_OPAQUE_SHARE;
    batcher.Add({slot.page->texture, material.saturation, opaque}, polygon, bounds);
}

}  // namespace engine
