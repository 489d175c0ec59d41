/*
 * Gives handles onto shared TextureData, so that copies see the same pixels, name and destruction,
 * while an empty handle answers with zero sizes and static blanks.
 */
#include "engine/render/Texture.h"

#include "engine/render/TextureData.h"

namespace engine {

Texture::Texture(Picture pixels) : data(std::make_shared<TextureData>(std::move(pixels))) {}

Texture Texture::Decode(std::string bytes, std::string_view name) {
    Texture texture = DecodeLater(std::move(bytes), name);
    // Called directly and not through Pixels, so that damage throws here instead of being logged.
    texture.data->Decode();
    return texture;
}

Texture Texture::DecodeLater(std::string bytes, std::string_view name) {
    Texture texture;
    // The reader keeps the encoded bytes, as decoded pixels may be dropped and wanted again. The
    // name given here serves as the origin in messages, and Name() stays empty until it is set.
    texture.data = std::make_shared<TextureData>([bytes = std::move(bytes)] { return bytes; }, std::string(name));
    texture.data->ReadHeader();
    return texture;
}

Texture::operator bool() const {
    return data && !data->IsDestroyed();
}

int Texture::Width() const {
    return data ? data->Frame().width : 0;
}

int Texture::Height() const {
    return data ? data->Frame().height : 0;
}

const std::string& Texture::Name() const {
    static const std::string NONE;
    return data ? data->name : NONE;
}

void Texture::SetName(std::string name) {
    if (data) {
        data->name = std::move(name);
    }
}

const Picture& Texture::Pixels() const {
    static const Picture NONE;
    // Asking for the pixels this way also exempts them from being dropped later.
    return data ? data->KeptPixels() : NONE;
}

Pixel Texture::GetPixel(int x, int y) const {
    const Picture& pixels = Pixels();
    return pixels.Contains(x, y) ? pixels.At(x, y) : Pixel{};
}

void Texture::SetPixel(int x, int y, Pixel pixel) {
    if (Pixels().Contains(x, y)) {
        data->KeptPixels().At(x, y) = pixel;
        // Writing (2, 3) and then (5, 3) marks the rectangle (2, 3, 4, 1).
        data->changed = data->changed.Union({x, y, 1, 1});
    }
}

void Texture::Destroy() {
    if (data) {
        data->Destroy();
    }
}

}  // namespace engine
