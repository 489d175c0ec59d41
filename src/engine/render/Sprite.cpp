/*
 * Makes sprites as light views onto shared TextureData. Loading finds or makes the shared data,
 * while area, pivot and trimming are only noted down. Area() later asks the texture for its frame,
 * which may read the file's header, and the measuring methods build on that result. Hit tests go
 * from world units to this sprite's art pixels, then to the texture's canvas, and last to stored
 * texels.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/data/Record.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureData.h"

namespace engine {
namespace {

// Alpha must be above this: a stored value of 26 (0.102) counts as outline, 25 (0.098) does not.
constexpr float OUTLINE_ALPHA = 0.1F;

// The shipped content is always there to be read again. A bundle may be gone by the time its sprite is drawn.
TextureData::FileReader ReaderOf(AssetSource& source, const std::string& file) {
    if (&source == &Resources::Source()) {
        return [file] { return Resources::Read(file); };
    }
    // The closure owns the encoded bytes and hands out a copy each time the header or the pixels
    // are read.
    return [bytes = source.Read(file)] { return bytes; };
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

Rect Scaled(const Rect& rect, Vec2 factor) {
    return Rect::FromMinMax(rect.Min() * factor, rect.Max() * factor);
}

}  // namespace

Sprite::Sprite(const Texture& texture, Vec2 pivot, float pixelsPerUnit)
    : Sprite(texture, Rect::FromMinMax({0, 0}, Vec2(texture.Width(), texture.Height())), pivot, pixelsPerUnit) {}

Sprite::Sprite(const Texture& texture, const Rect& area, Vec2 pivot, float pixelsPerUnit)
    : texture(texture.data), name(texture.Name()), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {
    // The area comes in texels and is kept in canvas pixels. With 100 by 50 texels for a drawn
    // part of 200 by 100 at (20, 10), the area (10, 10, 20, 20) becomes (40, 30, 40, 40). An empty
    // texture has no drawn size to divide by.
    if (texture.Width() > 0) {
        const TextureFrame& frame = texture.data->Frame();
        this->area = Moved(Scaled(area, 1.0F / frame.TexelsPerPixel()), frame.drawn.Min());
    }
}

Sprite Sprite::Decode(std::string bytes, std::string_view name) {
    Sprite sprite;
    sprite.texture = Texture::Decode(std::move(bytes), name).data;
    sprite.name = name;
    return sprite;
}

Sprite Sprite::Load(std::string_view path) {
    if (const auto colon = path.find(':'); colon != std::string_view::npos) {
        const auto atlas = SpriteAtlas::Request(path.substr(0, colon));
        return atlas ? atlas->GetSprite(path.substr(colon + 1)) : Sprite();
    }
    AssetSource* source = AssetScope::SourceOf(path, PICTURE_ASSET);
    return source ? Load(*source, path) : Sprite();
}

Sprite Sprite::Load(AssetSource& source, std::string_view path) {
    const std::optional<std::string> file = source.Find(path, PICTURE_ASSET);
    if (!file) {
        return {};
    }
    Sprite sprite;
    sprite.texture = source.Cached<TextureData>(*file, [&] {
        auto data = std::make_shared<TextureData>(ReaderOf(source, *file), source.Describe(*file));
        // "ui/coin.png" gives "coin". Without a slash rfind returns npos, and npos + 1 wraps to 0,
        // which keeps the whole stem.
        const std::string_view stem = std::string_view(*file).substr(0, file->rfind('.'));
        data->name = stem.substr(stem.rfind('/') + 1);
        data->path = path;
        return data;
    });
    sprite.name = sprite.texture->name;
    return sprite;
}

bool Sprite::operator==(const Sprite& other) const {
    return texture == other.texture && area == other.area && pivot == other.pivot &&
           pixelsPerUnit == other.pixelsPerUnit && trimmed == other.trimmed;
}

const std::string& Sprite::Path() const {
    static const std::string NONE;
    return texture ? texture->path : NONE;
}

Rect Sprite::Area() const {
    if (!texture) {
        return {};
    }
    const TextureFrame& frame = texture->Frame();
    const Rect whole = area.value_or(Rect::FromMinMax({0, 0}, frame.canvas));
    return trimmed ? whole.Intersection(frame.drawn) : whole;
}

Vec2 Sprite::Size() const {
    return Area().Size();
}

// Counted from this sprite's own corner. For a part (5, 5, 30, 30) of a canvas whose drawn part is
// (10, 20, 50, 40), the overlap (10, 20, 25, 15) becomes (5, 15, 25, 15).
Rect Sprite::DrawnRect() const {
    const Rect shown = Area();
    return texture ? Moved(shown.Intersection(texture->Frame().drawn), -shown.Min()) : Rect{};
}

// Insets count from the sides of the canvas, so a view of another size gets none.
Insets Sprite::Slice() const {
    return texture && Size() == texture->Frame().canvas ? texture->Frame().slice : Insets{};
}

Vec2 Sprite::Pivot() const {
    return pivot ? *pivot : texture ? texture->Frame().pivot : Vec2(0.5F);
}

Rect Sprite::Bounds() const {
    return Rect::FromMinMax(-Pivot() * Size() / pixelsPerUnit, (1.0F - Pivot()) * Size() / pixelsPerUnit);
}

Rect Sprite::DrawnBounds() const {
    return Scaled(Moved(DrawnRect(), -Pivot() * Size()), Vec2(1 / pixelsPerUnit));
}

Sprite Sprite::Trimmed() const {
    Sprite view = WithPivot(Vec2(0.5F));
    view.trimmed = true;
    return view;
}

Sprite Sprite::Part(const Rect& canvasRect) const {
    Sprite view = WithPivot(Vec2(0.5F));
    // Adding the corner lets parts nest: (10, 10) within a part that starts at (5, 5) is (15, 15)
    // on the canvas. The flag is cleared below, or Area would cut the rectangle down to what is
    // drawn.
    view.area = Moved(canvasRect, Area().Min());
    view.trimmed = false;
    return view;
}

Sprite Sprite::WithPivot(Vec2 newPivot) const {
    Sprite view = *this;
    view.pivot = newPivot;
    return view;
}

float Sprite::AlphaAt(Vec2 canvasPoint) const {
    const auto pixels = DrawnRect().Contains(canvasPoint) ? texture->Pixels() : nullptr;
    if (!pixels) {
        return 0;
    }
    const TextureFrame& frame = texture->Frame();
    const Vec2 texel = (canvasPoint + Area().Min() - frame.drawn.Min()) * frame.TexelsPerPixel();
    // Rounding at the far edge can give an index equal to the width, one past the last texel.
    const int x = Clamp(FloorToInt(texel.x), 0, frame.width - 1);
    const int y = Clamp(FloorToInt(texel.y), 0, frame.height - 1);
    return static_cast<float>(pixels->At(x, y).a) / 255;
}

bool Sprite::Hits(Vec2 localPoint) const {
    return AlphaAt(localPoint * pixelsPerUnit + Pivot() * Size()) > OUTLINE_ALPHA;
}

Picture Sprite::ReadPixels() const {
    const auto pixels = texture ? texture->Pixels() : nullptr;
    if (!pixels) {
        return {};
    }
    const Rect drawn = texture->Frame().drawn;
    // The crop may start below zero, at (-10, -20) when the drawn part sits at (10, 20), which
    // brings the margins back. The outer rectangle limits how large a picture an oversized area
    // can ask for.
    const Rect wanted = Moved(Area(), -drawn.Min()).Intersection(Rect::FromCenter({0, 0}, Vec2(8 * Picture::MAX_SIDE)));
    return pixels->Resampled(RoundToInt(drawn.width), RoundToInt(drawn.height))
        .Cropped({RoundToInt(wanted.x), RoundToInt(wanted.y), RoundToInt(wanted.width), RoundToInt(wanted.height)});
}

Texture Sprite::GetTexture() const {
    Texture handle;
    handle.data = texture;
    return handle;
}

void JsonCodec<Sprite>::Read(const Json& json, Sprite& value) {
    const std::string path = json.AsString();
    value = path.empty() ? Sprite() : Sprite::Load(path);
    if (!value && !path.empty()) {
        throw DataError(path, "there is no such sprite");
    }
}

Json JsonCodec<Sprite>::Write(const Sprite& value) {
    // Pivot, area and trimming are not stored: a part reads back as the whole picture.
    return value.Path();
}

void JsonCodec<Insets>::Read(const Json& json, Insets& value) {
    // A single number serves for each side. The old values are passed as fallbacks, and are read
    // before value is assigned.
    const auto side = [&](std::size_t index, float old) { return (json.IsArray() ? json[index] : json).AsFloat(old); };
    value = {side(0, value.left), side(1, value.top), side(2, value.right), side(3, value.bottom)};
}

Json JsonCodec<Insets>::Write(const Insets& value) {
    return Json::Array().Push(value.left).Push(value.top).Push(value.right).Push(value.bottom);
}

}  // namespace engine
