#pragma once

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

#include <limits>
#include <memory>
#include <string>

namespace engine {

struct TextLayout;

BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)

// Shows UTF-8 text in its node's rectangle, sharp at any size. Lines break at "\n", at spaces, after hyphens and
// between Japanese characters. Text that does not fit is made smaller; only when that is not enough are words split,
// and what still does not fit spills over, never cut off. A side of the rectangle that is zero sets no limit.
// <color=#RRGGBB>...</color> colours a stretch, and <b> and <i> are passed over. Measuring needs no window.
//
// Layout keys, beside Graphic's (lengths are canvas units; outline and shadow shrink with the text):
//     "text", "font"
//     "fontSize"       36
//     "align"          "Left", "Center" (the default) or "Right"
//     "verticalAlign"  "Top", "Middle" (the default) or "Bottom"
//     "wrap"           true
//     "shrinkToFit"    true
//     "minFontSize"    40 % of the font size
//     "lineSpacing"    1
//     "richText"       true; switch it off for what a player types
//     "outlineWidth"   0, with "outlineColor"
//     "shadowOffset"   [0, 0] for none, with "shadowColor"
class Text final : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }

    const Font& GetFont() const { return font; }
    void SetFont(Font value);
    float FontSize() const { return fontSize; }
    void SetLineSpacing(float value) { Change(lineSpacing, value); }
    void SetShrinkToFit(bool value) { Change(shrinkToFit, value); }

    // Both fade with the text's alpha, but do not take its colour.
    engine::Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(engine::Color value) { outlineColor = value; }
    void SetShadowColor(engine::Color value) { shadowColor = value; }

    // At the full font size: the width without wrapping, and the height when wrapped to the node's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }

    // No larger than this, though it may shrink further to fit: for the texts of a row that share one size.
    void SetLargestFontSize(float value) { largestFontSize = value; }
    // As it is shown in the node's present rectangle.
    float ShownFontSize() const;
    // What that rectangle allows, whatever the largest size set.
    float FittingFontSize() const;
    int LineCount() const;
    Vec2 EndPosition() const;  // In the node's space, halfway up the last line and just after it: for a caret.
    bool Overflows() const;

    // The characters of the text that no font can show, as UTF-8.
    std::string MissingCharacters() const;

    void Draw(Painter& painter) const override;
    // Draws the glyphs of a hidden text of the interface at the size at which it would show now, so that showing it
    // only has to place them.
    void Expect() const;

private:
    void Configure(Settings& settings) override;
    TextLayout& Shaped() const;
    const TextLayout& Fitted() const;
    Vec2 LineOrigin(const TextLayout& fitted, std::size_t line) const;
    void DrawLayer(Painter& painter, Vec2 offset, float rim, std::optional<engine::Color> layerColor) const;
    void ExpectLine(const Painter& painter, std::size_t line, float size, float rim) const;

    template <class T>
    void Change(T& field, T value) {
        if (field != value) {
            field = std::move(value);
            layout.reset();
        }
    }

    std::string text;
    Font font;
    float fontSize = 36;
    float minFontSize = 0;
    float lineSpacing = 1;
    float largestFontSize = std::numeric_limits<float>::infinity();
    bool wrap = true;
    bool shrinkToFit = true;
    bool richText = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outlineWidth = 0;
    engine::Color outlineColor = engine::Color::BLACK;
    Vec2 shadowOffset{0, 0};
    engine::Color shadowColor{0, 0, 0, 0.25F};

    mutable std::shared_ptr<TextLayout> layout;
};

}  // namespace engine
