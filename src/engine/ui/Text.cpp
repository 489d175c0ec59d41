/*
 * Lays out text when it is first needed and draws it in layers. Shaped builds the layout from the
 * fields and keeps it until a change of text, font or rules drops it; Fitted then fits it to the
 * node's present size. Draw and the measuring methods start from one of these two. DrawLayer and
 * ExpectLine read the kept layout directly, so Fitted has to run before them.
 */
#include "engine/ui/Text.h"

#include "engine/data/Strings.h"
#include "engine/render/Painter.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Settings.h"

namespace engine {
namespace {

constexpr float DEFAULT_MIN_SHARE = 0.4F;
constexpr float LARGEST_FONT_SIZE = 4096;

// The share of the spare room that lies before the text.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    // Relies on the order of the enumerators: Left and Top give 0, Center and Middle 0.5, Right
    // and Bottom 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

ENGINE_COMPONENT(Text);

void Text::Configure(Settings& settings) {
    Graphic::Configure(settings);
    settings.Read("text", text);
    settings.Read("font", font);
    settings.Read("fontSize", fontSize);
    settings.Read("align", align);
    settings.Read("verticalAlign", verticalAlign);
    settings.Read("wrap", wrap);
    settings.Read("shrinkToFit", shrinkToFit);
    settings.Read("minFontSize", minFontSize);
    settings.Read("lineSpacing", lineSpacing);
    settings.Read("richText", richText);
    settings.Read("outlineWidth", outlineWidth);
    settings.Read("outlineColor", outlineColor);
    settings.Read("shadowOffset", shadowOffset);
    settings.Read("shadowColor", shadowColor);
    // The settings are read straight into the fields, past Change, so the layout has to be dropped
    // here.
    layout.reset();
}

void Text::SetFont(Font value) {
    font = std::move(value);
    layout.reset();
}

TextLayout& Text::Shaped() const {
    if (!layout) {
        const float size = Clamp(fontSize, 1, LARGEST_FONT_SIZE);
        // The least size never exceeds the full one. Unset, it is 14.4 for a font size of 36.
        const float least = minFontSize > 0 ? std::min(minFontSize, size) : size * DEFAULT_MIN_SHARE;
        // Equal sizes leave no room for shrinking. The outline is passed as a share of the font
        // size, 2 at 40 being 0.05, so that it shrinks along.
        const TextLayout::Rules rules{size, shrinkToFit ? least : size, lineSpacing, outlineWidth / size, wrap};
        layout = std::make_shared<TextLayout>(text, font, richText, rules);
    }
    return *layout;
}

const TextLayout& Text::Fitted() const {
    // Fitted anew on each call, because the node's size and the largest font size can change
    // without dropping the layout.
    Shaped().Fit(GetNode().Size(), largestFontSize);
    return *layout;
}

float Text::PreferredWidth() const {
    return Shaped().Measure(0).x;
}

float Text::PreferredHeight() const {
    return Shaped().Measure(GetNode().Size().x).y;
}

float Text::ShownFontSize() const {
    return Fitted().fontSize;
}

float Text::FittingFontSize() const {
    return Fitted().fontSizeAlone;
}

int Text::LineCount() const {
    return text.empty() ? 0 : static_cast<int>(Fitted().lines.size());
}

bool Text::Overflows() const {
    return Fitted().overflows;
}

Vec2 Text::EndPosition() const {
    const TextLayout& fitted = Fitted();
    Vec2 pen = LineOrigin(fitted, fitted.lines.size() - 1);
    // Runs to the last character of the text, not to the line's end, so that characters the line
    // leaves out still move the caret.
    for (std::size_t i = fitted.lines.back().begin; i < fitted.characters.size(); ++i) {
        pen.x += fitted.characters[i].metrics.advance * fitted.fontSize;
    }
    // LineOrigin lies on the baseline; this goes back up to the middle of the line.
    return pen + Vec2(0, TextLayout::BASELINE * fitted.fontSize);
}

std::string Text::MissingCharacters() const {
    std::u32string missing;
    for (const TextLayout::Character& character : Shaped().characters) {
        // Glyph 0 is a font's sign for a missing character. One that occurs twice in the text is
        // listed twice.
        if (character.face && character.metrics.glyph == 0) {
            missing += character.code;
        }
    }
    return EncodeUtf8(missing);
}

Vec2 Text::LineOrigin(const TextLayout& fitted, std::size_t line) const {
    const Rect area = GetNode().LocalRect();
    const float size = fitted.fontSize;
    const float rim = fitted.rules.outline * size;
    // In an area 200 wide, a line of 140 with a rim of 5 leaves 50, so centred it starts 30 from
    // the left. Text too wide leaves a negative rest and, centred, spills over evenly on both
    // sides.
    const float spareWidth = area.width - fitted.lines[line].width * size - 2 * rim;
    const float spareHeight = area.height - fitted.HeightOf(fitted.lines.size()) * size;
    const float depth = fitted.HeightOf(line + 1) - TextLayout::LINE_HEIGHT / 2 + TextLayout::BASELINE;
    return {area.x + rim + spareWidth * LeadingShare(align),
            area.Max().y - spareHeight * LeadingShare(verticalAlign) - depth * size};
}

void Text::Draw(Painter& painter) const {
    if (text.empty()) {
        return;
    }
    const TextLayout& fitted = Fitted();
    // Text shrunk from 36 to 18 gets half its outline and shadow offset.
    const float shrinkage = fitted.fontSize / fitted.rules.fontSize;
    const float rim = outlineWidth * shrinkage;
    // The layers go from back to front. The shadow has the rim too, so it is the shadow of the
    // outlined text.
    if (shadowOffset != Vec2(0)) {
        DrawLayer(painter, shadowOffset * shrinkage, rim, shadowColor);
    }
    if (rim > 0) {
        DrawLayer(painter, {0, 0}, rim, outlineColor);
    }
    DrawLayer(painter, {0, 0}, 0, std::nullopt);
}

void Text::Expect() const {
    if (text.empty()) {
        return;
    }
    const TextLayout& fitted = Fitted();
    const float rim = outlineWidth * fitted.fontSize / fitted.rules.fontSize;
    const Affine toPixels = GetNode().ToWorld();
    // The longer axis decides, so an unevenly scaled node asks for its glyphs at the larger size.
    const float pixelSize = fitted.fontSize * std::max(Length(toPixels.xAxis), Length(toPixels.yAxis));
    for (const TextLayout::Character& character : fitted.characters) {
        if (character.face) {
            character.face->Expect(character.metrics.glyph, pixelSize, 0);
            if (rim > 0) {
                character.face->Expect(character.metrics.glyph, pixelSize, rim / fitted.fontSize);
            }
        }
    }
}

void Text::ExpectLine(const Painter& painter, std::size_t line, float size, float rim) const {
    for (std::size_t i = layout->lines[line].begin; i < layout->lines[line].end; ++i) {
        if (const TextLayout::Character& character = layout->characters[i]; character.face) {
            painter.ExpectGlyph(*character.face, character.metrics.glyph, size, rim);
        }
    }
}

void Text::DrawLayer(Painter& painter, Vec2 offset, float rim, std::optional<engine::Color> layerColor) const {
    const TextLayout& fitted = *layout;
    const float size = fitted.fontSize;
    for (std::size_t index = 0; index < fitted.lines.size(); ++index) {
        const TextLayout::Line& line = fitted.lines[index];
        Vec2 pen = LineOrigin(fitted, index) + offset;
        // One font size of room to the left, right and below, and one and a half above the
        // baseline, keeps glyphs that reach past their advance from being skipped.
        const Rect area = Rect::FromMinMax(pen - size - rim, pen + Vec2(line.width + 1, 1.5F) * size + rim);
        if (!painter.CanSee(area)) {
            if (painter.IsNear(area)) {
                ExpectLine(painter, index, size, rim);
            }
            continue;
        }
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Character& character = fitted.characters[i];
            if (character.face) {
                // A layer's colour overrides coloured stretches, so that outline and shadow stay
                // uniform.
                const std::optional<engine::Color>& own = layerColor ? layerColor : character.color;
                painter.SetTint(own ? own->WithAlpha(own->a * Alpha()) : Color());
                painter.DrawGlyph(*character.face, character.metrics.glyph,
                                  {pen.x + character.metrics.shift * size, pen.y}, size, rim);
            }
            // Characters without a face draw nothing but still take up their width.
            pen.x += character.metrics.advance * size;
        }
    }
}

}  // namespace engine
