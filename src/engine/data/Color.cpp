/*
 * Converts colours to and from HTML text, hex digits and HSV. Names and '#' texts both end in
 * ParseDigits, so they follow the same rules. Going out to bytes or hex, channels are clamped
 * first, so colours beyond the 0 to 1 range still give valid digits.
 */
#include "engine/data/Color.h"

#include "engine/data/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::string_view digits;
};

// The names must be in lower case, because ParseHtml lowers only the text it is given.
constexpr NamedColor NAMED_COLORS[] = {
    {"aqua", "00ffff"},     {"black", "000000"},   {"blue", "0000ff"},   {"brown", "a52a2a"},  {"cyan", "00ffff"},
    {"darkblue", "0000a0"}, {"fuchsia", "ff00ff"}, {"green", "008000"},  {"grey", "808080"},   {"lightblue", "add8e6"},
    {"lime", "00ff00"},     {"magenta", "ff00ff"}, {"maroon", "800000"}, {"navy", "000080"},   {"olive", "808000"},
    {"orange", "ffa500"},   {"purple", "800080"},  {"red", "ff0000"},    {"silver", "c0c0c0"}, {"teal", "008080"},
    {"white", "ffffff"},    {"yellow", "ffff00"},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    // Up to 4 digits mean one per channel, more mean two. So 3, 4, 6 and 8 digits pass, 5 and 7
    // fail as uneven, and 2 or 10 fail by their channel count.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    const std::size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) {
        return std::nullopt;
    }
    int channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing must reach the end of the channel's digits, or "1g" would pass as 1.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // Doubles a single digit: 8 becomes 0x88, which is 136, and f becomes 0xff.
        channels[i] = static_cast<int>(width == 1 ? value * 0x11 : value);
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

// Each channel runs the same curve around six sectors of hue, from its own offset. For hue 0, red
// lands on sector 5, where the clamped term is 0 and leaves v; green on 3 and blue on 1 give a
// term of 1, so both become v * (1 - s).
Color Color::FromHsv(Hsv hsv) {
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.h * 6, 6);
        return hsv.v * (1 - hsv.s * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    // Takes an unsigned char because std::tolower is undefined for negative values, which plain
    // char may hold.
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const NamedColor& named : NAMED_COLORS) {
        if (std::ranges::equal(text, named.name, sameLetter)) {
            return ParseDigits(named.digits);
        }
    }
    return std::nullopt;
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    // Greys and black have no hue, and going on would divide by zero.
    if (spread <= 0 || high <= 0) {
        return {0, 0, high};
    }
    // The strongest channel picks the base sector: 0 for red, 2 for green, 4 for blue. For (1, 0,
    // 0.5) the sector is -0.5, and Repeat wraps -0.083 to a hue of about 0.917. On a tie both
    // branches agree: yellow gives sector 1 either way.
    float sector = 4 + (r - g) / spread;
    if (high == r) {
        sector = (g - b) / spread;
    } else if (high == g) {
        sector = 2 + (b - r) / spread;
    }
    return {Repeat(sector / 6, 1), spread / high, high};
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ChannelToByte(r), ChannelToByte(g), ChannelToByte(b));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ChannelToByte(a));
}

Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

unsigned char ChannelToByte(float channel) {
    // Without the clamp, a channel of 2 would become 510 and wrap to 254 in the byte.
    return static_cast<unsigned char>(RoundToInt(Clamp01(channel) * 255));
}

}  // namespace engine
