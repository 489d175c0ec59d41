#pragma once

#include "engine/data/Math.h"
#include "engine/render/gpu/ShelfPacker.h"
#include "engine/render/gpu/Texels.h"

#include <list>
#include <memory>

namespace engine {

// One GL texture.
struct AtlasPage {
    unsigned texture = 0;
    Vec2 size;
    std::optional<ShelfPacker> packer;  // None on a page that a large picture has to itself.
};

// A picture's place in video memory.
struct AtlasSlot {
    AtlasPage* page = nullptr;  // Null once the atlas has taken the place back.
    PixelRect area;             // With the border.
    bool opaque = false;
    std::int64_t lastDrawn = 0;
};

// Packs sprites and glyphs into a few large textures as they are first drawn, so that a frame needs few draw calls.
// A slot's place is taken back when its holder lets go of it, or when room is short and it has not been drawn lately;
// the holder then adds its picture again. A slot drawn in the current frame is never taken.
class Atlas {
public:
    Atlas();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Of a picture with its border.
    int LargestSide() const { return largestSide; }

    std::shared_ptr<AtlasSlot> Add(const Texels& texels);
    static void Update(AtlasSlot& slot, const Texels& texels);

    // Says that the slot is drawn in this frame. False if there is none, or its place was taken back.
    bool Use(const std::shared_ptr<AtlasSlot>& slot);

    void EndFrame();

private:
    void PlaceOnSharedPage(AtlasSlot& slot);
    bool TrySharedPages(AtlasSlot& slot);
    AtlasPage& AddPage(int width, int height);
    void TrimLargePictures();
    template <class Predicate>
    void TakeBackIf(Predicate predicate);

    std::list<AtlasPage> pages;
    std::vector<std::shared_ptr<AtlasSlot>> slots;
    AtlasPage* lastSharedPage = nullptr;
    std::int64_t frame = 0;
    int largestSide = 0;
};

}  // namespace engine
