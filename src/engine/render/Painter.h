#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/Batcher.h"

#include <initializer_list>

namespace engine {

class Atlas;
class FontFace;
struct AtlasSlot;

// The side of a line that `inward` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;
};

// What a Drawable draws with. Positions are in its node's space. What cannot be seen costs next to nothing, and its
// picture is not even decoded.
class Painter {
public:
    // Says that a sprite is about to come into view, so that the frame which first draws it need not decode it.
    static void Expect(const Sprite& sprite);

    Painter(Atlas& atlas, Batcher& batcher, Vec2 targetSize);

    // Lets the drawable draw itself. `toPixels` leads from its node's space to the target.
    void Paint(const Drawable& drawable, const Affine& toPixels, const Appearance& appearance);
    void FillTarget(Color color);
    // Pictures that have yet to be decoded are left out. This decodes them and says whether there were any, in which
    // case everything must be painted again.
    bool DecodeMissing();

    // These hold for what the current drawable draws after them.
    void Transform(const Affine& inner) { toPixels = toPixels * inner; }
    void SetTint(Color value) { tint = value; }  // Starts as the drawable's colour.
    void SetAdditive(bool value) { material.additive = value; }
    void KeepOnly(std::initializer_list<HalfPlane> sides);

    bool CanSee(const Rect& area) const { return toPixels.Bounds(area).Overlaps(clip); }

    // The picture that a sprite-sheet material shows now; without one, the sprite itself.
    Sprite CurrentPicture(const Sprite& sprite) const;

    // With its pivot at the origin of `placement`, and one art pixel to each unit of that.
    void Draw(const Sprite& sprite, const Affine& placement);
    // Stretches a part of the canvas over an area. The parts of one picture should name the same `unitsPerPixel`,
    // which is how large its detail appears.
    void DrawPart(const Sprite& sprite, const Rect& part, const Rect& area, float unitsPerPixel);
    void Fill(const Rect& area);
    // `origin` is on the baseline. With an outline width, draws the glyph that much fatter.
    void DrawGlyph(FontFace& face, unsigned glyph, Vec2 origin, float fontSize, float outlineWidth);

private:
    void DrawCanvas(const Sprite& sprite, const Rect& part, const Affine& canvasToPixels, float magnification);
    const AtlasSlot* SlotOf(TextureData& texture, int level);
    void AddQuad(const AtlasSlot& slot, const Rect& texels, const Affine& texelsToPixels);

    Atlas& atlas;
    Batcher& batcher;
    Rect target;
    std::vector<TextureData*> missing;
    bool leavesOutMissing = true;

    Affine toPixels;
    Color tint;
    float alpha = 1;
    Material material;
    Rect clip;
    std::vector<HalfPlane> cuts;  // In pixels.
    std::vector<Vertex> polygon;
    std::vector<Vertex> cutPolygon;
};

}  // namespace engine
