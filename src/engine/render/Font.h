#pragma once

#include "engine/data/Describe.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetSource;
class FontFace;

// A typeface at any size, as a cheap value. The empty font stands for the default one, DEFAULT_NAME.
// A character that a font lacks is taken from the default font, and then from the other shipped fonts by name.
class Font {
public:
    static constexpr std::string_view DEFAULT_NAME = "ComicNeue-Bold";

    Font() = default;

    // "ComicNeue-Bold" is fonts/ComicNeue-Bold.otf or .ttf, in the open AssetScopes or else the shipped content.
    // A folder before the name ("Fonts/") is ignored. Empty if there is no such font; a damaged one throws a DataError.
    static Font Load(std::string_view name);
    static Font Load(AssetSource& source, std::string_view name);

    explicit operator bool() const { return face != nullptr; }
    bool operator==(const Font& other) const { return face == other.face; }

    // The name belongs to this handle.
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // Whether this font or one that stands in for it can show the character.
    bool CanShow(char32_t character) const;
    // Whether it shows the character with a mark that can be seen: a space, shown or not, leaves none.
    bool Inks(char32_t character) const;

private:
    friend class FontChain;

    std::shared_ptr<FontFace> face;
    std::string name;
};

// Stored as its name; "" and null are the default font. Reading the name of a missing font throws a DataError.
template <>
struct JsonCodec<Font> {
    static void Read(const Json& json, Font& value);
    static Json Write(const Font& value);
};

}  // namespace engine
