#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Hue, saturation and value, each from 0 to 1.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

// An sRGB colour with straight alpha, each channel from 0 to 1. The default is white, the tint that changes nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color WHITE;
    static const Color BLACK;
    static const Color GRAY;
    static const Color CLEAR;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
                static_cast<float>(alpha) / 255};
    }
    // The hue wraps around. The result is opaque.
    static Color FromHsv(Hsv hsv);
    // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the basic colour names ("red"), in either case.
    static std::optional<Color> ParseHtml(std::string_view text);

    Hsv ToHsv() const;
    std::string ToHexRgb() const;   // "FF8800", without a '#'.
    std::string ToHexRgba() const;  // "FF8800FF"

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    // Scales alpha too.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::GRAY{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from * (1 - t) + to * t;
}
Color Lerp(Color from, Color to, float t);

// A channel as a byte, clamped and rounded.
unsigned char ChannelToByte(float channel);

}  // namespace engine
