#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a picture file says of itself before its pixels begin.
struct PictureHeader {
    int width = 0;
    int height = 0;
    std::string spriteNote;  // The JSON in a PNG's "sprite" text chunk, if it has one.

    // Throws a DataError that begins with `name` for anything but a PNG or JPEG within Picture::MAX_SIDE.
    static PictureHeader Read(std::string_view bytes, std::string_view name);
};

}  // namespace engine
