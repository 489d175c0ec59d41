#pragma once

#include "engine/data/Color.h"
#include "engine/render/text/FontChain.h"

#include <optional>

namespace engine {

// A text as glyphs, and those broken into lines. Lengths are ems unless said otherwise.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        FontFace* face = nullptr;  // Null for what shows nothing.
        GlyphMetrics metrics;
        std::optional<Color> color;
        bool startsWord = false;  // A line may begin here.
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;  // Before the spaces at its end.
        float width = 0;
    };

    struct Rules {
        float fontSize = 0;
        float minFontSize = 0;
        float lineSpacing = 1;
        float outline = 0;  // In ems.
        bool wrap = true;
    };

    // From the middle of a line down to its baseline, which centres capitals and Japanese characters.
    static constexpr float BASELINE = 0.35F;
    static constexpr float LINE_HEIGHT = 1.1F;
    static constexpr float LINE_STEP = 1.2F;

    TextLayout(std::string_view text, const Font& font, bool richText, const Rules& rules);

    // Finds the largest font size up to `largest` that fits a box, given in the same units. A side of zero sets no
    // limit.
    void Fit(Vec2 newBox, float largest);

    // At the full font size and in its units, when the lines may be that wide.
    Vec2 Measure(float width) const;

    float HeightOf(std::size_t lineCount) const;

    FontChain fonts;
    Rules rules;
    std::vector<Character> characters;

    std::optional<Vec2> box;
    float ceiling = 0;  // The largest size asked for with the box.
    std::vector<Line> lines;
    float fontSize = 0;
    float fontSizeAlone = 0;  // What the box allows, whatever the ceiling.
    bool overflows = false;

private:
    enum class Words { Whole, Split };

    void Append(char32_t code, std::optional<Color> color);
    std::vector<Line> Break(float width, float size, Words words) const;
    Line TakeLine(std::size_t& next, float room, Words words) const;
    Vec2 SizeOf(const std::vector<Line>& broken) const;
    std::ptrdiff_t BreaksWithinPhrases(const std::vector<Line>& broken) const;
    void EvenOut();
    bool TrySize(Vec2 room, float size, Words words);
    bool Shrink(Vec2 room, Words words);
};

}  // namespace engine
