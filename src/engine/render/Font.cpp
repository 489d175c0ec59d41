/*
 * Finds fonts by name and answers which characters they can show. Both ways of loading end in a
 * FontFace cached by its source, so fonts loaded from the same file share one face and compare
 * equal.
 */
#include "engine/render/Font.h"

#include "engine/assets/AssetSource.h"
#include "engine/render/text/FontChain.h"

namespace engine {
namespace {

std::string_view WithoutFolder(std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0: the whole name stays.
    return name.substr(name.rfind('/') + 1);
}

}  // namespace

Font Font::Load(std::string_view name) {
    AssetSource* source = AssetScope::SourceOf(WithoutFolder(name), FONT_ASSET);
    return source ? Load(*source, name) : Font();
}

Font Font::Load(AssetSource& source, std::string_view name) {
    Font font;
    if (const std::optional<std::string> file = source.Find(WithoutFolder(name), FONT_ASSET)) {
        font.face = source.Cached<FontFace>(
            *file, [&] { return std::make_shared<FontFace>(source.Read(*file), source.Describe(*file)); });
        font.name = WithoutFolder(name);
    }
    return font;
}

bool Font::CanShow(char32_t character) const {
    // Glyph 0 is the one a font shows for characters it lacks, so here it means that no font in
    // the chain has it.
    return FontChain(*this).Find(character).metrics.glyph != 0;
}

bool Font::Inks(char32_t character) const {
    const GlyphMetrics metrics = FontChain(*this).Find(character).metrics;
    return metrics.glyph != 0 && metrics.inked;
}

void JsonCodec<Font>::Read(const Json& json, Font& value) {
    const std::string name = json.AsString();
    value = name.empty() ? Font() : Font::Load(name);
    // Only a name that was given and not found is an error; an empty one has already become the
    // default font.
    if (!value && !name.empty()) {
        throw DataError(name, "there is no such font");
    }
}

Json JsonCodec<Font>::Write(const Font& value) {
    // Writes the handle's name, so a name changed by SetName is what gets stored.
    return value.Name();
}

}  // namespace engine
