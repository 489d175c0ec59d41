/*
 * Measures and rasterises the glyphs of one font with FreeType and keeps the results. Measurements
 * are in ems and cached by character; pictures are cached by glyph, size step and outline step.
 * Expect rasterises ahead without touching the atlas, and PictureOf later moves the waiting ink
 * into it. When the atlas has taken a place back, the next PictureOf makes the picture anew.
 */
#include "engine/render/text/FontFace.h"

#include "engine/data/DataError.h"
#include "engine/render/gpu/Atlas.h"

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

// Glyphs are rasterised at sizes half an octave apart, one and a half to two times as large as they are shown. That
// is as crisp as the screen allows at any position or angle, and text that grows or shrinks needs few pictures.
constexpr float LEAST_TEXELS_PER_PIXEL = 1.45F;
constexpr int SMALLEST_SIZE_STEP = 8;  // 16 texels to the em.
constexpr int LARGEST_SIZE_STEP = 16;  // 256.
constexpr int OUTLINE_STEPS_PER_TEXEL = 4;
constexpr float WIDEST_OUTLINE = 0.5F;

// In ems: the game's lettering is chubby, and a regular face has to match the bold one.
constexpr float EXTRA_BOLD_WEIGHT = 0.012F;
constexpr float EXTRA_REGULAR_WEIGHT = 0.024F;
constexpr float SIDE_BEARING = 0.055F;

// FreeType counts in 64ths: 1.5 texels are 96.
FT_Pos ToFixed(float texels) {
    return RoundToInt(texels * 64);
}

// Japanese fonts give Greek, Cyrillic and accented Latin letters a whole square each, which pulls words apart.
bool IsAlphabetic(char32_t character) {
    return character >= 0xC0 && character < 0x530;
}

Picture WhiteWithCoverage(const FT_Bitmap& bitmap) {
    Picture picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {255, 255, 255, 0});
    const unsigned char* row = bitmap.buffer;
    // FreeType's rows come from the top down, whereas row 0 of a picture is the bottom one. A
    // bitmap row may be padded, so the step is the pitch and not the width.
    for (int y = picture.Height() - 1; y >= 0; --y, row += bitmap.pitch) {
        Pixel* pixel = &picture.At(0, y);
        for (unsigned x = 0; x < bitmap.width; ++x) {
            pixel[x].a = row[x];
        }
    }
    return picture;
}

}  // namespace

FontFace::FontFace(std::string fileBytes, std::string_view name) : bytes(std::move(fileBytes)) {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0) {
        throw DataError(name, "the font engine did not start");
    }
    // Owned at once, so that the throws below still release it.
    library.reset(newLibrary, FT_Done_FreeType);

    FT_Face newFace = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    // FreeType reads from these bytes for as long as the face is open and makes no copy, so they
    // must neither change nor move.
    if (FT_New_Memory_Face(newLibrary, data, static_cast<FT_Long>(bytes.size()), 0, &newFace) != 0) {
        throw DataError(name, "not a font");
    }
    face.reset(newFace, FT_Done_Face);
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        throw DataError(name, "not a scalable font");
    }
    extraWeight = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ? EXTRA_BOLD_WEIGHT : EXTRA_REGULAR_WEIGHT;
}

const GlyphMetrics& FontFace::Measure(char32_t character) {
    const auto [entry, isNew] = metrics.try_emplace(character);
    GlyphMetrics& measured = entry->second;
    // A glyph that failed to load is kept too, and is not tried again.
    if (!isNew) {
        return measured;
    }
    // Zero means that the font lacks the character. The sign for a missing character is then
    // measured in its place, and FontChain::Find takes the zero as its cue to try the next font.
    measured.glyph = FT_Get_Char_Index(face.get(), character);
    if (FT_Load_Glyph(face.get(), measured.glyph, FT_LOAD_NO_SCALE) != 0) {
        return measured;
    }
    const auto inEms = [&](FT_Pos units) { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); };
    const FT_Glyph_Metrics& box = face->glyph->metrics;
    measured.advance = inEms(box.horiAdvance);
    measured.inked = box.width > 0 && box.height > 0;
    // Fits the advance to the ink. In a regular face, ink 0.5 em wide that starts at 0.25 gets an
    // advance of 0.5 + 0.024 + 0.11 = 0.634, and a shift of 0.055 + 0.012 - 0.25 = -0.183.
    if (IsAlphabetic(character) && box.horiAdvance == face->units_per_EM) {
        measured.advance = inEms(box.width) + extraWeight + 2 * SIDE_BEARING;
        measured.shift = SIDE_BEARING + extraWeight / 2 - inEms(box.horiBearingX);
    }
    return measured;
}

GlyphPicture& FontFace::EntryOf(unsigned glyph, float pixelSize, float outline, Atlas* atlas) {
    // A size of 20 pixels asks for 29 texels, which gives step 10 and 32 texels to the em, 1.6
    // times the size shown.
    const int sizeStep =
        Clamp(CeilToInt(2 * std::log2(pixelSize * LEAST_TEXELS_PER_PIXEL)), SMALLEST_SIZE_STEP, LARGEST_SIZE_STEP);
    const float texelsPerEm = std::round(std::exp2(static_cast<float>(sizeStep) / 2));
    // The outline is in ems. At 32 texels to the em, 0.05 gives 6.4, so 6 steps or 1.5 texels.
    const int outlineStep = RoundToInt(Clamp(outline, 0, WIDEST_OUTLINE) * texelsPerEm * OUTLINE_STEPS_PER_TEXEL);

    // The size step is at most 16 and the outline step at most 512, so neither runs into the bits
    // of its neighbour in the key.
    const auto [entry, isNew] = pictures.try_emplace(std::uint64_t{glyph} << 32U | outlineStep << 8U | sizeStep);
    GlyphPicture& picture = entry->second;
    // Use also marks the slot as drawn in this frame, which keeps the atlas from taking it. A
    // picture without a slot is either waiting as ink or has none to show, and is not made again.
    if (isNew || (atlas && picture.slot && !atlas->Use(picture.slot))) {
        const float outlineTexels = static_cast<float>(outlineStep) / OUTLINE_STEPS_PER_TEXEL;
        picture.texelsPerEm = texelsPerEm;
        picture.slot = nullptr;
        picture.ink = Rasterise(glyph, texelsPerEm, outlineTexels, picture.corner);
    }
    return picture;
}

const GlyphPicture& FontFace::PictureOf(unsigned glyph, float pixelSize, float outline, Atlas& atlas) {
    GlyphPicture& picture = EntryOf(glyph, pixelSize, outline, &atlas);
    if (picture.ink) {
        const Picture& ink = *picture.ink;
        // A glyph without ink, such as a space, gets no slot. The others count as trimmed on all
        // sides, so their edges fade into a transparent border.
        picture.slot = ink.IsEmpty() ? nullptr : atlas.Add(Texels::Of(ink, 0, {true, true, true, true}, ink.Area()));
        picture.ink.reset();
    }
    return picture;
}

void FontFace::Expect(unsigned glyph, float pixelSize, float outline) {
    EntryOf(glyph, pixelSize, outline, nullptr);
}

Picture FontFace::Rasterise(unsigned glyph, float texelsPerEm, float outlineTexels, Vec2& corner) const {
    FT_Glyph shape = nullptr;
    // At 72 dots to the inch a point is a pixel, so the size is given in texels.
    if (FT_Set_Char_Size(face.get(), 0, ToFixed(texelsPerEm), 72, 72) != 0 ||
        FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {};
    }
    const FT_Pos growth = ToFixed(extraWeight * texelsPerEm);
    FT_Outline_Embolden(&face->glyph->outline, growth);
    // Emboldening grows the outline to the right and upwards. Moving it back by half spreads the
    // weight evenly around the glyph.
    FT_Outline_Translate(&face->glyph->outline, -growth / 2, -growth / 2);
    const FT_Glyph_Metrics& box = face->glyph->metrics;
    // Bounds the bitmap for fonts with huge glyphs: at 256 texels to the em, 1024 a side before
    // weight and outline.
    if (std::max(box.width, box.height) > ToFixed(4 * texelsPerEm) || FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }

    if (FT_Stroker stroker = nullptr; outlineTexels > 0 && FT_Stroker_New(library.get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(outlineTexels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone gives a filled, thicker letter and not a hollow ring. It replaces
        // the shape, which is a copy, so the face's own glyph is untouched.
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }
    const FT_Error error = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1);
    // Takes ownership only after the conversion, which puts the bitmap in place of the shape when
    // it succeeds and leaves the shape when it fails. Either one is released here.
    const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owner(shape, FT_Done_Glyph);
    if (error != 0) {
        return {};
    }
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
    // FreeType gives the top edge above the baseline, while the corner is the lower left: a top of
    // 20 with 25 rows puts it at -5.
    corner = Vec2(rendered.left, rendered.top - static_cast<int>(rendered.bitmap.rows));
    return WhiteWithCoverage(rendered.bitmap);
}

}  // namespace engine
