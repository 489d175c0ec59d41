#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Alpha is straight: a transparent pixel keeps its colour.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Whole pixels, counted from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// Pixels in memory, as a plain value. Row 0 is the bottom one. To show a picture, make a Texture of it.
// Nothing here needs a window, and different pictures may be used on different threads.
class Picture {
public:
    static constexpr int MAX_SIDE = 4096;  // Of a decoded picture.

    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    // Reads a PNG or a JPEG, whichever the bytes hold. Throws a DataError that begins with `name` when they are
    // neither, damaged, or larger than MAX_SIDE.
    static Picture Decode(std::string_view bytes, std::string_view name = "picture");

    // Both throw a DataError for an empty picture. JPEG has no alpha, so the picture is laid over white.
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    PixelRect Area() const { return {0, 0, width, height}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // The position must lie inside the picture.
    Pixel& At(int x, int y) { return pixels[x + y * width]; }
    const Pixel& At(int x, int y) const { return pixels[x + y * width]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    // The result has the size of `area`, and is transparent where that reaches outside this picture.
    Picture Cropped(const PixelRect& area) const;
    // Stretched to the new size: averaged when shrinking, interpolated when growing.
    Picture Resampled(int newWidth, int newHeight) const;
    // Scaled without distortion until it covers the new size, then cut evenly on both sides.
    Picture ResampledAndCropped(int newWidth, int newHeight) const;

    bool operator==(const Picture&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
