/*
 * Cuts a square into horizontal shelves and each shelf into columns, with the same gap list
 * keeping track of free rows and of free columns. Allocate tries shelves of a fitting height, then
 * opens a new one, then takes any shelf that is tall enough. Free finds the shelf by the
 * rectangle's y, so it must get a rectangle just as Allocate returned it.
 */
#include "engine/render/gpu/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Rounds up by at most a quarter, so that there are few different heights.
int ShelfHeightFor(int height) {
    // A height of 100 has steps of 64 / 4 = 16 and becomes 112; one of 40 has steps of 8 and stays
    // 40.
    const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

}  // namespace

std::optional<int> ShelfPacker::Gaps::Take(int length) {
    const auto gap = std::ranges::find_if(lengths, [&](const auto& entry) { return entry.second >= length; });
    if (gap == lengths.end()) {
        return std::nullopt;
    }
    const auto [start, available] = *gap;
    lengths.erase(gap);
    if (available > length) {
        lengths.emplace(start + length, available - length);
    }
    return start;
}

void ShelfPacker::Gaps::Give(int start, int length) {
    // Joins the gap with both neighbours, so that no two gaps ever touch. With 0..10 and 30..50
    // free, giving back 10..30 first makes 10..50, then 0..50.
    if (const auto next = lengths.find(start + length); next != lengths.end()) {
        length += next->second;
        lengths.erase(next);
    }
    const auto gap = lengths.emplace(start, length).first;
    if (gap != lengths.begin() && std::prev(gap)->first + std::prev(gap)->second == start) {
        std::prev(gap)->second += length;
        lengths.erase(gap);
    }
}

std::optional<PixelRect> ShelfPacker::Allocate(int width, int height) {
    if (width > side) {
        return std::nullopt;
    }
    const int shelfHeight = ShelfHeightFor(height);
    // Shelves up to a third too tall are accepted before free rows are spent: for 112, up to 149.
    if (const auto rect = PutOnShelf(width, height, shelfHeight * 4 / 3)) {
        return rect;
    }
    if (const auto y = freeRows.Take(shelfHeight)) {
        shelves.emplace(*y, Shelf{shelfHeight, Gaps(side)});
        return PutOnShelf(width, height, shelfHeight);
    }
    return PutOnShelf(width, height, side);
}

std::optional<PixelRect> ShelfPacker::PutOnShelf(int width, int height, int tallestShelf) {
    for (auto& [y, shelf] : shelves) {
        if (shelf.height < height || shelf.height > tallestShelf) {
            continue;
        }
        if (const auto x = shelf.freeColumns.Take(width)) {
            ++shelf.count;
            return PixelRect{*x, y, width, height};
        }
    }
    return std::nullopt;
}

void ShelfPacker::Free(const PixelRect& rect) {
    Shelf& shelf = shelves.at(rect.y);
    shelf.freeColumns.Give(rect.x, rect.width);
    if (--shelf.count == 0) {
        freeRows.Give(rect.y, shelf.height);
        shelves.erase(rect.y);
    }
}

}  // namespace engine
