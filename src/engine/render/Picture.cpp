/*
 * Cuts, scales and combines pictures and their rectangles in memory. Resampling first works out,
 * for each axis by itself, which source pixels feed each new pixel and with what weight; Blend
 * then combines one column's and one row's weights for every target pixel. Covering a new size is
 * done by cropping to its proportions and resampling the rest. Results are new pictures, and the
 * source stays as it is.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine {
namespace {

// The run of source pixels that make up one resampled pixel along one axis.
struct Taps {
    // The weights belong to consecutive pixels from this one on.
    int first = 0;
    std::vector<float> weights;
};

// Weighs each source pixel by how much of it lies between `from` and `to`. Shrinking 5 pixels to 2
// makes the first span 0 to 2.5, with weights 0.4, 0.4 and 0.2. The limit on `last` keeps a span
// that rounding pushed past the end inside the picture.
Taps AveragingTaps(float from, float to, int count) {
    Taps taps{.first = static_cast<int>(from)};
    const int last = std::min(count - 1, static_cast<int>(std::ceil(to)) - 1);
    for (int i = taps.first; i <= last; ++i) {
        const auto edge = static_cast<float>(i);
        taps.weights.push_back((std::min(to, edge + 1) - std::max(from, edge)) / (to - from));
    }
    return taps;
}

// Pixel centres lie at halves, hence the 0.5. Growing 2 pixels to 4, the second new pixel has its
// centre at 0.75, so the position is 0.25 and the weights are 0.75 and 0.25. Clamping repeats the
// border pixels, and the last pixel has no neighbour to mix with.
Taps InterpolatingTaps(float centre, int count) {
    const float position = std::clamp(centre - 0.5F, 0.0F, static_cast<float>(count - 1));
    const int first = static_cast<int>(position);
    const float share = position - static_cast<float>(first);
    return first + 1 < count ? Taps{first, {1 - share, share}} : Taps{first, {1}};
}

std::vector<Taps> TapsAlong(int sourceCount, int targetCount) {
    const float step = static_cast<float>(sourceCount) / static_cast<float>(targetCount);
    std::vector<Taps> all;
    for (int i = 0; i < targetCount; ++i) {
        const float from = static_cast<float>(i) * step;
        // The choice is made per axis, so a picture may be averaged across and interpolated
        // upwards. At a step of exactly 1, interpolation gives each pixel its full weight.
        all.push_back(step > 1 ? AveragingTaps(from, from + step, sourceCount)
                               : InterpolatingTaps(from + step / 2, sourceCount));
    }
    return all;
}

// Colours are weighted by their alpha, so that the colour of a transparent pixel does not seep into its neighbours.
Pixel Blend(const Picture& source, const Taps& columns, const Taps& rows) {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
    int y = rows.first;
    for (const float rowWeight : rows.weights) {
        const Pixel* pixel = &source.At(columns.first, y++);
        for (const float columnWeight : columns.weights) {
            const float weight = rowWeight * columnWeight * pixel->a;
            red += weight * pixel->r;
            green += weight * pixel->g;
            blue += weight * pixel->b;
            alpha += weight;
            ++pixel;
        }
    }
    // Nothing visible contributes, and the divisions below would be by zero.
    if (alpha <= 0) {
        return {};
    }
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(255.0F, value + 0.5F)); };
    // Dividing by the summed alpha undoes the weighting. An opaque red pixel and a transparent
    // green one in equal shares give full red at alpha 128.
    return {byte(red / alpha), byte(green / alpha), byte(blue / alpha), byte(alpha)};
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const PixelRect common{left, bottom, std::min(x + width, other.x + other.width) - left,
                           std::min(y + height, other.y + other.height) - bottom};
    // Rectangles that do not meet give the plain empty one, without a stray position or a negative
    // size.
    return common.IsEmpty() ? PixelRect{} : common;
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle must not stretch the result towards its position.
    if (IsEmpty() || other.IsEmpty()) {
        return IsEmpty() ? other : *this;
    }
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

// A side of zero or less leaves the whole picture empty at 0 by 0, so the sides match the number
// of pixels.
Picture::Picture(int width, int height, Pixel fill) {
    if (width > 0 && height > 0) {
        this->width = width;
        this->height = height;
        pixels.assign(static_cast<std::size_t>(width) * height, fill);
    }
}

Picture Picture::Cropped(const PixelRect& area) const {
    Picture result(area.width, area.height);
    const PixelRect common = area.Intersection(Area());
    for (int y = common.y; y < common.y + common.height; ++y) {
        // `common` is in this picture's coordinates, so the area's corner is taken off for the
        // result. With an area that starts at x = -2, column 0 lands in column 2.
        std::copy_n(&At(common.x, y), common.width, &result.At(common.x - area.x, y - area.y));
    }
    return result;
}

Picture Picture::Resampled(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) {
        return *this;
    }
    Picture result(newWidth, newHeight);
    if (IsEmpty() || result.IsEmpty()) {
        return result;
    }
    const std::vector<Taps> columns = TapsAlong(width, newWidth);
    const std::vector<Taps> rows = TapsAlong(height, newHeight);
    // Walks the result in storage order, which is why the rows form the outer loop.
    Pixel* target = result.pixels.data();
    for (const Taps& row : rows) {
        for (const Taps& column : columns) {
            *target++ = Blend(*this, column, row);
        }
    }
    return result;
}

Picture Picture::ResampledAndCropped(int newWidth, int newHeight) const {
    if (IsEmpty() || newWidth <= 0 || newHeight <= 0) {
        return {newWidth, newHeight};
    }
    // Source pixels per target pixel, on the axis that has fewer to spare. For 400 by 200 into 100
    // by 100 that is 2, so the middle 200 by 200 is kept, starting at x = 100.
    const double step = std::min(static_cast<double>(width) / newWidth, static_cast<double>(height) / newHeight);
    // An extreme shape can round to zero, and at least one pixel must remain to be stretched.
    const int keptWidth = std::max(1, static_cast<int>(std::lround(newWidth * step)));
    const int keptHeight = std::max(1, static_cast<int>(std::lround(newHeight * step)));
    return Cropped({(width - keptWidth) / 2, (height - keptHeight) / 2, keptWidth, keptHeight})
        .Resampled(newWidth, newHeight);
}

}  // namespace engine
