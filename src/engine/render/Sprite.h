#pragma once

#include "engine/data/Describe.h"
#include "engine/data/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetSource;

// Distances from the four sides of a rectangle. Read from one number or from [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

// A named picture with a pivot, as a cheap value; empty by default. Loading one reads nothing: the file's header is
// read when the sprite is first measured, and its pixels when it is first drawn. A file that proves damaged then is
// logged once, and the sprite has no size or draws nothing. A sprite outlives the bundle it came from.
//
// A sprite is measured by its *canvas*: the whole drawing in art pixels, transparent margins included, from the bottom
// left. The build stores only the *drawn* part, perhaps at a lower resolution, and notes the rest in the PNG's "sprite"
// text chunk: {"size":[w,h], "rect":[x,y,w,h] from the top left, "pivot":[x,y], "slice":[left,top,right,bottom]}.
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;
    // Interface art is drawn larger than the Canvas by this much.
    static constexpr float PIXELS_PER_CANVAS_UNIT = 1.5F;

    Sprite() = default;
    // Over the whole texture, or a rectangle of its pixels. Named as the texture is.
    explicit Sprite(const Texture& texture, Vec2 pivot = {0.5F, 0.5F}, float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    Sprite(const Texture& texture, const Rect& area, Vec2 pivot = {0.5F, 0.5F},
           float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

    // "ui/coin" is looked for in the open AssetScopes and then in the shipped art, and is named "coin".
    // Empty, without a message, if there is no such picture.
    static Sprite Load(std::string_view path);
    static Sprite Load(AssetSource& source, std::string_view path);

    // From the bytes of a built picture file, canvas and all. Throws a DataError if they are damaged.
    static Sprite Decode(std::string bytes, std::string_view name);

    explicit operator bool() const { return texture != nullptr; }
    // Equal sprites show the same thing. Names do not count.
    bool operator==(const Sprite& other) const;

    // The name belongs to this handle: renaming it leaves earlier copies as they were.
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // What it was loaded by; empty for a sprite made of a texture.
    const std::string& Path() const;

    // In art pixels.
    Vec2 Size() const;
    Rect DrawnRect() const;
    Insets Slice() const;
    // From (0, 0) at the bottom left of the canvas to (1, 1).
    Vec2 Pivot() const;
    float PixelsPerUnit() const { return pixelsPerUnit; }

    // In world units, around the pivot: the canvas, and its drawn part.
    Rect Bounds() const;
    Rect DrawnBounds() const;

    // The same drawing without its margins, pivoted at its centre: for showing one layer of a figure on a tile.
    Sprite Trimmed() const;
    // A rectangle of the canvas as a sprite of its own, pivoted at its centre.
    Sprite Part(const Rect& canvasRect) const;
    Sprite WithPivot(Vec2 newPivot) const;

    // From 0 to 1, at a point of the canvas in art pixels.
    float AlphaAt(Vec2 canvasPoint) const;
    // Whether something is drawn at a point given in world units from the pivot.
    bool Hits(Vec2 localPoint) const;

    // The whole canvas at one pixel per art pixel, margins restored.
    Picture ReadPixels() const;
    // The stored pixels. For shipped art that is the drawn part alone, shared by every sprite of that file.
    Texture GetTexture() const;

private:
    friend class Painter;

    // The part of the texture's own canvas that this sprite shows.
    Rect Area() const;

    std::shared_ptr<TextureData> texture;
    std::string name;
    std::optional<Rect> area;
    std::optional<Vec2> pivot;
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    bool trimmed = false;
};

// Stored as its path; "" and null are the empty sprite. Reading the path of a missing picture throws a DataError.
template <>
struct JsonCodec<Sprite> {
    static void Read(const Json& json, Sprite& value);
    static Json Write(const Sprite& value);
};

template <>
struct JsonCodec<Insets> {
    static void Read(const Json& json, Insets& value);
    static Json Write(const Insets& value);
};

}  // namespace engine
