#pragma once

#include "engine/render/Picture.h"

#include <map>
#include <optional>

namespace engine {

// Hands out rectangles of a square and takes them back. Rectangles of like height share a shelf, and a shelf that has
// been emptied is free for any height again.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side(side), freeRows(side) {}

    std::optional<PixelRect> Allocate(int width, int height);
    void Free(const PixelRect& rect);

private:
    // The free stretches of a line.
    class Gaps {
    public:
        explicit Gaps(int length) : lengths{{0, length}} {}
        std::optional<int> Take(int length);
        void Give(int start, int length);

    private:
        std::map<int, int> lengths;  // By start.
    };

    struct Shelf {
        int height;
        Gaps freeColumns;
        int count = 0;
    };

    std::optional<PixelRect> PutOnShelf(int width, int height, int tallestShelf);

    int side;
    Gaps freeRows;
    std::map<int, Shelf> shelves;  // By y.
};

}  // namespace engine
