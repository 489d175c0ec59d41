#pragma once

#include "engine/async/Job.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/Texels.h"

#include <array>
#include <functional>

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
    TrimmedSides Trimmed() const;
};

// What the handles of one Texture and its sprites share. For the renderer's own use.
//
// A texture that comes from a file keeps its decoded pixels only while they are among the most recently decoded, and
// decodes them again when they are wanted. Once the game has asked for the pixels themselves, they stay. Likewise,
// what is prepared only because it is expected waits among the most recently prepared, or is prepared again.
class TextureData : public std::enable_shared_from_this<TextureData> {
public:
    static constexpr int LEVELS = 6;  // Each half as large as the one before.
    // What is only expected keeps no more than its texels, as it may never come into view.
    enum class Need { Now, Expected };
    using FileReader = std::function<std::string()>;

    explicit TextureData(Picture picture);
    TextureData(FileReader readFile, std::string origin);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    // Both throw a DataError for a damaged file.
    void ReadHeader();
    void Decode();

    // Damage is logged once, and then the frame has no size or the pixels are null.
    const TextureFrame& Frame();
    std::shared_ptr<const Picture> Pixels();

    // Decoding and reducing are the slow part of showing a picture. This sets a worker to them, unless one is at it
    // already or the pixels are the game's own, and says whether it did.
    bool Prepare(int level, Need need);
    // Waits for the worker, if there is one. Nothing for a damaged file.
    std::optional<Texels> TexelsAt(int level);

    Picture& KeptPixels();
    bool IsDestroyed() const { return destroyed; }
    void Destroy();

    std::string name;
    std::string path;
    std::array<std::shared_ptr<AtlasSlot>, LEVELS> slots;
    PixelRect changed;  // Written since the slots were filled.

private:
    struct Prepared {
        std::shared_ptr<Picture> pixels;
        int level = 0;
        std::optional<Texels> texels;
    };

    Prepared FinishPreparing();
    void Remember(std::shared_ptr<Picture> decoded);
    // A file that has failed once is not tried again.
    void LogDamage(const std::function<void()>& reading);
    static void ForgetOldestPixels();
    void AwaitView(int level);
    void StopAwaitingView();
    static void ForgetOldestExpected();

    FileReader readFile;
    std::string origin;
    std::optional<TextureFrame> frame;
    std::shared_ptr<Picture> pixels;
    Job<Prepared> preparing;
    bool destroyed = false;
    std::size_t expectedTexels = 0;  // Of a preparation that only awaits being seen.
    std::uint64_t expectation = 0;
};

}  // namespace engine
