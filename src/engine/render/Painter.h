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

// What a Drawable draws with. Positions are in its node's space. What cannot be seen costs next to nothing. A picture
// that lies just out of sight is prepared on another thread, so that scrolling to it does not hold up a frame.
class Painter {
public:
    // Does the same for a sprite that is hidden now, and will soon cover so many screen pixels.
    static void Expect(const Sprite& sprite, Vec2 size);

    Painter(Atlas& atlas, Batcher& batcher, Vec2 targetSize);

    // Lets the drawable draw itself. `toPixels` leads from its node's space to the target.
    void Paint(const Drawable& drawable, const Affine& toPixels, const Appearance& appearance);
    void FillTarget(Color color);
    // The first painting leaves out the pictures that are not ready, and has them prepared side by side. This says
    // whether there were any, in which case everything must be painted again.
    bool MustRepaint();

    // These hold for what the current drawable draws after them.
    void Transform(const Affine& inner) { toPixels = toPixels * inner; }
    void SetTint(Color value) { tint = value; }  // Starts as the drawable's colour.
    void SetAdditive(bool value) { material.additive = value; }
    void KeepOnly(std::initializer_list<HalfPlane> sides);

    bool CanSee(const Rect& area) const { return toPixels.Bounds(area).Overlaps(clip); }
    bool IsNear(const Rect& area) const { return toPixels.Bounds(area).Overlaps(surroundings); }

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
    // Draws the glyph's picture now, for text that lies just out of sight.
    void ExpectGlyph(FontFace& face, unsigned glyph, float fontSize, float outlineWidth) const;

private:
    void DrawCanvas(const Sprite& sprite, const Rect& part, const Affine& canvasToPixels, float magnification);
    const AtlasSlot* SlotOf(TextureData& texture, int level);
    void AddQuad(const AtlasSlot& slot, const Rect& texels, const Affine& texelsToPixels);

    Atlas& atlas;
    Batcher& batcher;
    Rect target;
    Rect surroundings;
    bool isFirstPainting = true;
    bool hasLeftOut = false;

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
