#pragma once

#include "engine/data/Math.h"
#include "engine/render/Picture.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Atlas;
struct AtlasSlot;

// In ems.
struct GlyphMetrics {
    unsigned glyph = 0;  // 0 is the face's sign for a character that it lacks.
    float advance = 0;
    float shift = 0;     // From the pen to the glyph's origin.
    bool inked = false;  // It leaves a mark, as a space does not.
};

struct GlyphPicture {
    std::shared_ptr<AtlasSlot> slot;  // Null for a glyph with no ink.
    Vec2 corner;                      // In texels from the glyph's origin.
    float texelsPerEm = 0;
    std::optional<Picture> ink;  // Drawn ahead of its first showing, and not placed in the atlas yet.
};

// One font file. Glyphs are measured unhinted, so text is laid out alike at every size.
class FontFace {
public:
    // Throws a DataError for anything but a scalable font.
    FontFace(std::string fileBytes, std::string_view name);

    const GlyphMetrics& Measure(char32_t character);

    // A picture of the glyph, fattened by `outline` ems, that is crisp where an em is `pixelSize` pixels.
    const GlyphPicture& PictureOf(unsigned glyph, float pixelSize, float outline, Atlas& atlas);
    // Draws that picture now, so that its first showing only has to place it.
    void Expect(unsigned glyph, float pixelSize, float outline);

private:
    // Draws the glyph's ink when the entry is new, or when the atlas has taken its place back.
    GlyphPicture& EntryOf(unsigned glyph, float pixelSize, float outline, Atlas* atlas);
    Picture Rasterise(unsigned glyph, float texelsPerEm, float outlineTexels, Vec2& corner) const;

    std::string bytes;
    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    float extraWeight = 0;
    std::unordered_map<char32_t, GlyphMetrics> metrics;
    std::unordered_map<std::uint64_t, GlyphPicture> pictures;
};

}  // namespace engine
