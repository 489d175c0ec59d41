#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextureData;

// A picture that can be shown: make a Sprite of it. This is a shared handle, empty by default; copies mean the same
// texture, which lives as long as any handle or sprite of it. Needs no window until it is drawn. Main thread only.
class Texture {
public:
    Texture() = default;
    explicit Texture(Picture pixels);

    // From the bytes of a PNG or JPEG. Throws a DataError that begins with `name` if they are damaged or too large.
    static Texture Decode(std::string bytes, std::string_view name = "picture");
    // The same, but checks only the header and that the file is whole, and decodes when first needed: for opening many
    // at once. Damage that shows only then is logged, and the texture draws nothing.
    static Texture DecodeLater(std::string bytes, std::string_view name = "picture");

    // False when empty or destroyed. Such a texture has no size and no pixels.
    explicit operator bool() const;
    bool operator==(const Texture&) const = default;

    int Width() const;
    int Height() const;

    const std::string& Name() const;
    void SetName(std::string name);

    // Rows run from the bottom. The reference is good until the texture is destroyed.
    const Picture& Pixels() const;
    // Outside the picture, reading gives a transparent pixel and writing does nothing.
    Pixel GetPixel(int x, int y) const;
    // Shows from the next drawing on, which sends only the rectangle around the written pixels again.
    void SetPixel(int x, int y, Pixel pixel);

    // Frees the pixels now, for every handle. Its sprites draw nothing from here on.
    void Destroy();

private:
    friend class Sprite;

    std::shared_ptr<TextureData> data;
};

}  // namespace engine
