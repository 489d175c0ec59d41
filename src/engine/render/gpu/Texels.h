#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <vector>

namespace engine {

// Which sides of a picture had a transparent margin cut off. Such a side fades out beyond its last pixel. Any other
// side goes on in the colour of that pixel, so that tiles and backgrounds meet without a seam.
struct TrimmedSides {
    bool left = false;
    bool bottom = false;
    bool right = false;
    bool top = false;
};

// Pixels as the atlas holds them: premultiplied, 0xAABBGGRR, and in a border of one texel that keeps the neighbours
// out.
struct Texels {
    static constexpr int BORDER = 1;

    PixelRect area;  // Of the bordered picture.
    std::vector<std::uint32_t> values;
    bool opaque = false;

    // The length of a side when it has been halved `level` times.
    static int Reduced(int length, int level) { return (length + (1 << level) - 1) >> level; }

    // The picture halved `level` times, as far as the `changed` pixels reach into it.
    static Texels Of(const Picture& picture, int level, TrimmedSides trimmed, const PixelRect& changed);
};

}  // namespace engine
