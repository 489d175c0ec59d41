#include "dressup/tools/MiniatureFinish.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dressup {

namespace {

using engine::Picture;
using engine::Pixel;
using engine::PixelRect;

constexpr int VISIBLE_ALPHA = 32;
// A pair lies apart when the empty band between its halves is at least this share of the width.
constexpr float PAIR_GAP_SHARE = 0.125F;
// Ink is what differs from white by this much in some channel, once laid over it.
constexpr float INK_DIFFERENCE = 64;
// Below this share of ink among the visible pixels, a drawing reads as an empty tile.
constexpr float PALE_INK_SHARE = 0.3F;
// The rim of a drawing without a colour of its own is the lace line of the interface.
constexpr Pixel NEUTRAL_RIM{177, 146, 184, 255};
constexpr float NEUTRAL_SATURATION = 0.12F;
constexpr float RIM_SATURATION_MIN = 0.4F;
constexpr float RIM_SATURATION_MAX = 0.7F;
constexpr float RIM_VALUE = 0.68F;
constexpr float CHANNEL = 255;

bool IsVisible(const Pixel& pixel) {
    return pixel.a >= VISIBLE_ALPHA;
}

// The visible pixels of the columns from `first` up to, not including, `end`.
PixelRect VisibleBounds(const Picture& picture, int first, int end) {
    int left = end;
    int right = first - 1;
    int bottom = picture.Height();
    int top = -1;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = first; x < end; ++x) {
            if (IsVisible(picture.At(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
    }
    return right < left ? PixelRect{0, 0, picture.Width(), picture.Height()}
                        : PixelRect{left, bottom, right - left + 1, top - bottom + 1};
}

float InkOf(const Pixel& pixel) {
    const float cover = static_cast<float>(pixel.a) / CHANNEL;
    const int lightest = std::min({pixel.r, pixel.g, pixel.b});
    return cover * (CHANNEL - static_cast<float>(lightest));
}

// The mean colour of what is drawn, weighted by its cover, in hue, saturation and value from 0 to 1.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

Hsv MeanColourOf(const Picture& picture) {
    double r = 0;
    double g = 0;
    double b = 0;
    double weight = 0;
    for (const Pixel& pixel : picture.Pixels()) {
        r += static_cast<double>(pixel.r) * pixel.a;
        g += static_cast<double>(pixel.g) * pixel.a;
        b += static_cast<double>(pixel.b) * pixel.a;
        weight += pixel.a;
    }
    if (weight <= 0) return {};
    const auto red = static_cast<float>(r / weight / CHANNEL);
    const auto green = static_cast<float>(g / weight / CHANNEL);
    const auto blue = static_cast<float>(b / weight / CHANNEL);
    const float high = std::max({red, green, blue});
    const float span = high - std::min({red, green, blue});
    Hsv colour{0, high > 0 ? span / high : 0, high};
    if (span > 0) {
        constexpr float SIXTH = 6;
        float hue = 0;
        if (high == red) {
            hue = std::fmod((green - blue) / span, SIXTH);
        } else if (high == green) {
            hue = (blue - red) / span + 2;
        } else {
            hue = (red - green) / span + 4;
        }
        colour.h = (hue < 0 ? hue + SIXTH : hue) / SIXTH;
    }
    return colour;
}

Pixel FromHsv(const Hsv& colour) {
    constexpr float SIXTH = 6;
    const float sector = colour.h * SIXTH;
    const auto whole = static_cast<int>(std::floor(sector));
    const float part = sector - static_cast<float>(whole);
    const float p = colour.v * (1 - colour.s);
    const float q = colour.v * (1 - colour.s * part);
    const float t = colour.v * (1 - colour.s * (1 - part));
    float r = colour.v;
    float g = t;
    float b = p;
    switch (whole % static_cast<int>(SIXTH)) {
        case 1:
            r = q, g = colour.v, b = p;
            break;
        case 2:
            r = p, g = colour.v, b = t;
            break;
        case 3:
            r = p, g = q, b = colour.v;
            break;
        case 4:
            r = t, g = p, b = colour.v;
            break;
        case 5:
            r = colour.v, g = p, b = q;
            break;
        default:
            break;
    }
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * CHANNEL)); };
    return {channel(r), channel(g), channel(b), 255};
}

Pixel RimColourOf(const Picture& picture) {
    const Hsv mean = MeanColourOf(picture);
    if (mean.s < NEUTRAL_SATURATION) return NEUTRAL_RIM;
    return FromHsv({mean.h, std::clamp(mean.s * 2, RIM_SATURATION_MIN, RIM_SATURATION_MAX), RIM_VALUE});
}

// Straight alpha, `top` laid over `bottom`.
Pixel Over(const Pixel& top, const Pixel& bottom) {
    const float above = static_cast<float>(top.a) / CHANNEL;
    const float below = static_cast<float>(bottom.a) / CHANNEL * (1 - above);
    const float cover = above + below;
    if (cover <= 0) return {};
    const auto mix = [&](std::uint8_t upper, std::uint8_t lower) {
        return static_cast<std::uint8_t>(
            std::lround((static_cast<float>(upper) * above + static_cast<float>(lower) * below) / cover));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<std::uint8_t>(std::lround(cover * CHANNEL))};
}

}  // namespace

PixelRect ShownPart(const Picture& picture) {
    const int width = picture.Width();
    std::vector<bool> filled(width, false);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (IsVisible(picture.At(x, y))) filled[x] = true;
        }
    }
    // The widest empty band with something on either side that reaches into the middle third. The halves of a pair
    // need not be alike, so the band need not lie on the middle itself.
    int gapEnd = 0;
    int gapWidth = 0;
    for (int x = 1; x < width;) {
        if (filled[x] || !filled[x - 1]) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width && !filled[x]) ++x;
        const bool closed = x < width;
        const bool central = start < 2 * width / 3 && x > width / 3;
        if (closed && central && x - start > gapWidth) {
            gapWidth = x - start;
            gapEnd = x;
        }
    }
    const bool apart = static_cast<float>(gapWidth) >= PAIR_GAP_SHARE * static_cast<float>(width);
    return apart ? VisibleBounds(picture, gapEnd, width) : VisibleBounds(picture, 0, width);
}

bool IsPale(const Picture& picture) {
    int visible = 0;
    int ink = 0;
    for (const Pixel& pixel : picture.Pixels()) {
        if (!IsVisible(pixel)) continue;
        ++visible;
        if (InkOf(pixel) >= INK_DIFFERENCE) ++ink;
    }
    return visible > 0 && static_cast<float>(ink) < PALE_INK_SHARE * static_cast<float>(visible);
}

Picture Outlined(const Picture& picture, int width) {
    const Picture grown = picture.Cropped({-width, -width, picture.Width() + 2 * width, picture.Height() + 2 * width});
    const Pixel rim = RimColourOf(picture);
    const auto reach = static_cast<float>(width);
    Picture outlined(grown.Width(), grown.Height());
    for (int y = 0; y < grown.Height(); ++y) {
        for (int x = 0; x < grown.Width(); ++x) {
            // The rim's cover is the nearest drawn cover within reach, with a soft edge of one pixel.
            float cover = 0;
            for (int dy = -width; dy <= width; ++dy) {
                for (int dx = -width; dx <= width; ++dx) {
                    if (!grown.Contains(x + dx, y + dy)) continue;
                    const float edge = std::clamp(
                        reach + 0.5F - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0F, 1.0F);
                    cover = std::max(cover, static_cast<float>(grown.At(x + dx, y + dy).a) * edge);
                }
            }
            Pixel under = rim;
            under.a = static_cast<std::uint8_t>(std::lround(cover));
            outlined.At(x, y) = Over(grown.At(x, y), under);
        }
    }
    return outlined;
}

}  // namespace dressup
