/*
 * Turns a picture, or the changed part of one, into the premultiplied and bordered texels that a
 * texture upload takes. Of works out which reduced texels the change touches, has RowReducer make
 * them row by row, and then fills the border from the outermost texels. Halving happens after
 * premultiplying, so the colour of transparent pixels does not bleed into the average.
 */
#include "engine/render/gpu/Texels.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

// Pixels are copied as bytes and then read as words, and only this byte order puts alpha into the
// top eight bits.
static_assert(std::endian::native == std::endian::little);

// Two channels are worked on at once, each in its own half of a word.
constexpr std::uint32_t TWO_CHANNELS = 0x00FF00FF;

void Premultiply(const Pixel* pixels, int count, std::uint32_t* texels) {
    std::memcpy(texels, pixels, count * sizeof(Pixel));
    for (int i = 0; i < count; ++i) {
        const std::uint32_t pixel = texels[i];
        const std::uint32_t alpha = pixel >> 24;
        // Adding 128, then the value's own upper byte, divides by 255 with correct rounding: 255 *
        // 128 gives 32768, then 32896, then 128. The largest sum is 65407, so nothing carries from
        // one half of the word into the other.
        std::uint32_t blueRed = (pixel & TWO_CHANNELS) * alpha + 0x00800080;
        std::uint32_t green = (pixel >> 8 & 0xFF) * alpha + 0x80;
        blueRed = (blueRed + (blueRed >> 8 & TWO_CHANNELS)) >> 8 & TWO_CHANNELS;
        green = (green + (green >> 8)) & 0xFF00;
        texels[i] = alpha << 24 | green | blueRed;
    }
}

void Halve(const std::uint32_t* lower, const std::uint32_t* upper, int halvedCount, std::uint32_t* halved) {
    for (int i = 0; i < halvedCount; ++i, lower += 2, upper += 2) {
        // Four channels and the 2 for rounding come to 1022 at most, which fits a half. The mask
        // after the shift removes the bits that the upper half pushed into the lower.
        const std::uint32_t even = (lower[0] & TWO_CHANNELS) + (lower[1] & TWO_CHANNELS) + (upper[0] & TWO_CHANNELS) +
                                   (upper[1] & TWO_CHANNELS) + 0x00020002;
        const std::uint32_t odd = (lower[0] >> 8 & TWO_CHANNELS) + (lower[1] >> 8 & TWO_CHANNELS) +
                                  (upper[0] >> 8 & TWO_CHANNELS) + (upper[1] >> 8 & TWO_CHANNELS) + 0x00020002;
        halved[i] = (even >> 2 & TWO_CHANNELS) | (odd >> 2 & TWO_CHANNELS) << 8;
    }
}

// Makes rows of a picture at any level, each from two rows of the level before. The last pixels repeat past the edges.
class RowReducer {
public:
    RowReducer(const Picture& picture, int level, int firstColumn, int columns)
        : picture(picture), firstPixel(firstColumn << level), pixelCount(columns << level), pairs(level + 1) {
        // Entry i holds two rows of level i - 1 side by side. Each depth of the recursion has its
        // own buffer, so the lower row survives while the upper one is made.
        for (int i = 1; i <= level; ++i) {
            pairs[i].resize(2 * static_cast<std::size_t>(pixelCount >> (i - 1)));
        }
    }

    void Write(int level, int y, std::uint32_t* row) {
        if (level == 0) {
            // A picture 5 wide at level 2 has 2 columns, which ask for 8 pixels: 5 are read and
            // the last is repeated 3 times. At least one pixel must lie inside.
            const int inside = std::min(pixelCount, picture.Width() - firstPixel);
            Premultiply(&picture.At(firstPixel, std::min(y, picture.Height() - 1)), inside, row);
            std::fill(row + inside, row + pixelCount, row[inside - 1]);
            return;
        }
        std::uint32_t* lower = pairs[level].data();
        std::uint32_t* upper = lower + pairs[level].size() / 2;
        Write(level - 1, 2 * y, lower);
        Write(level - 1, 2 * y + 1, upper);
        Halve(lower, upper, pixelCount >> level, row);
    }

private:
    const Picture& picture;
    int firstPixel;
    int pixelCount;
    std::vector<std::vector<std::uint32_t>> pairs;
};

bool IsOpaque(const std::vector<std::uint32_t>& texels) {
    const std::uint32_t* texel = texels.data();
    const std::uint32_t* end = texel + texels.size();
    while (texel != end && *texel >> 24 == 0xFF) {
        ++texel;
    }
    return texel == end;
}

}  // namespace

Texels Texels::Of(const Picture& picture, int level, TrimmedSides trimmed, const PixelRect& changed) {
    const int left = changed.x >> level;
    const int bottom = changed.y >> level;
    // Rounds outwards to whole texels: at level 2, pixels 5 to 10 touch texels 1 and 2.
    const int columns = Reduced(changed.x + changed.width, level) - left;
    const int rows = Reduced(changed.y + changed.height, level) - bottom;

    // The border is made anew on the sides that the change reaches.
    const int leftBorder = left == 0 ? BORDER : 0;
    const int bottomBorder = bottom == 0 ? BORDER : 0;
    const int rightBorder = left + columns == Reduced(picture.Width(), level) ? BORDER : 0;
    const int topBorder = bottom + rows == Reduced(picture.Height(), level) ? BORDER : 0;

    // Texel 0 of the picture sits at 1 in the bordered area. A change that starts at the left edge
    // thus begins at 0, and one that starts at texel 3 begins at 4.
    Texels texels{.area = {left + BORDER - leftBorder, bottom + BORDER - bottomBorder,
                           leftBorder + columns + rightBorder, bottomBorder + rows + topBorder}};
    const std::ptrdiff_t stride = texels.area.width;
    texels.values.resize(stride * texels.area.height);
    std::uint32_t* const firstRow = texels.values.data() + bottomBorder * stride;

    RowReducer reducer(picture, level, left, columns);
    for (int y = 0; y < rows; ++y) {
        std::uint32_t* row = firstRow + y * stride + leftBorder;
        reducer.Write(level, bottom + y, row);
        // On a trimmed side the border keeps the zeros from the resize, which is what makes it
        // fade out.
        if (leftBorder > 0 && !trimmed.left) {
            row[-1] = row[0];
        }
        if (rightBorder > 0 && !trimmed.right) {
            row[columns] = row[columns - 1];
        }
    }
    // Whole rows are copied, side borders included, which fills the corners too. This has to wait
    // until the rows are complete.
    if (bottomBorder > 0 && !trimmed.bottom) {
        std::copy_n(firstRow, stride, firstRow - stride);
    }
    if (topBorder > 0 && !trimmed.top) {
        std::copy_n(firstRow + (rows - 1) * stride, stride, firstRow + rows * stride);
    }
    // The border counts as well, so a transparent border on a trimmed side makes the texels not
    // opaque.
    texels.opaque = IsOpaque(texels.values);
    return texels;
}

}  // namespace engine
