#pragma once

#include "engine/render/Sprite.h"

#include <array>
#include <functional>
#include <future>

namespace engine {

struct AtlasSlot;

// Where a texture's pixels lie on the canvas of its sprites.
struct TextureFrame {
    int width = 0;
    int height = 0;
    Vec2 canvas{0, 0};
    Rect drawn;
    Vec2 pivot{0.5F, 0.5F};
    Insets slice;

    Vec2 TexelsPerPixel() const { return Vec2(width, height) / drawn.Size(); }
};

// What the handles of one Texture and its sprites share. For the renderer's own use.
//
// A texture that comes from a file keeps its decoded pixels only while they are among the most recently decoded, and
// decodes them again when they are wanted. Once the game has asked for the pixels themselves, they stay.
class TextureData : public std::enable_shared_from_this<TextureData> {
public:
    static constexpr int LEVELS = 6;  // Each half as large as the one before.
    using FileReader = std::function<std::string()>;

    explicit TextureData(Picture picture);
    TextureData(FileReader readFile, std::string origin);

    // Both throw a DataError for a damaged file.
    void ReadHeader();
    void Decode();

    // Damage is logged once, and then the frame has no size or the pixels are null.
    const TextureFrame& Frame();
    std::shared_ptr<const Picture> Pixels();

    // Decoding is the slow part of showing a new screen, so a frame does all of its decoding side by side.
    bool NeedsDecoding() const { return !pixels && readFile && !decoding.valid(); }
    static void DecodeAll(std::vector<TextureData*> textures);
    // Decodes on another thread, unless the picture is ready or in the atlas. Whoever wants it sooner waits.
    void DecodeAhead();

    Picture& KeptPixels();
    bool IsDestroyed() const { return destroyed; }
    void Destroy();

    std::string name;
    std::string path;
    std::array<std::shared_ptr<AtlasSlot>, LEVELS> slots;
    PixelRect changed;  // Written since the slots were filled.

private:
    void Remember(Picture decoded);
    // A file that has failed once is not tried again.
    void LogDamage(const std::function<void()>& reading);
    static void ForgetOldestPixels();

    FileReader readFile;
    std::string origin;
    std::optional<TextureFrame> frame;
    std::shared_ptr<Picture> pixels;
    std::future<Picture> decoding;
    bool destroyed = false;
};

}  // namespace engine
