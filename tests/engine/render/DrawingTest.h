#pragma once

#include <zlib.h>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

inline constexpr Pixel RED{255, 0, 0, 255};
inline constexpr Pixel GREEN{0, 255, 0, 255};
inline constexpr Pixel BLUE{0, 0, 255, 255};
inline constexpr Pixel WHITE{255, 255, 255, 255};
inline constexpr Pixel BLACK{0, 0, 0, 255};

MATCHER_P(Looks, wanted, "is about " + testing::PrintToString(wanted)) {
    constexpr int TOLERANCE = 4;
    return std::abs(arg.r - wanted.r) <= TOLERANCE && std::abs(arg.g - wanted.g) <= TOLERANCE &&
           std::abs(arg.b - wanted.b) <= TOLERANCE && std::abs(arg.a - wanted.a) <= TOLERANCE;
}

// Red and green along the bottom, blue and white along the top.
inline Picture Quarters(int side) {
    Picture picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            picture.At(x, y) = y < side / 2 ? (x < side / 2 ? RED : GREEN) : (x < side / 2 ? BLUE : WHITE);
        }
    }
    return picture;
}

// A PNG as the content build writes it.
inline std::string PngWithNote(const Picture& picture, const std::string& note) {
    constexpr std::size_t END_OF_HEADER = 33;
    const auto bigEndian = [](std::size_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const std::string chunk = std::string("tEXtsprite") + '\0' + note;
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
    return picture.EncodePng().insert(END_OF_HEADER, bigEndian(chunk.size() - 4) + chunk + bigEndian(checksum));
}

// A black world under an empty canvas. A screen pixel is a canvas unit, and a hundredth of a world unit.
class DrawingTest : public EngineTest {
protected:
    Ref<Node> Ui(std::string_view layout) { return Build(layout, canvas); }

    FrameStats Draw() {
        const PixelRect screen{0, 0, Screen::Width(), Screen::Height()};
        return Renderer::DrawFrame(screen);
    }

    // These count from the middle of the screen, as the last Draw left it.
    static Picture Shown(PixelRect area) {
        return Renderer::ReadScreen(
            {area.x + Screen::Width() / 2, area.y + Screen::Height() / 2, area.width, area.height});
    }
    static Pixel At(int x, int y) { return Shown({x, y, 1, 1}).At(0, 0); }

    Ref<Node> camera = Build(R"({"Camera": {"main": true, "size": 6.4, "background": "#000000"}})");
    Ref<Node> canvas = Build(R"({"Canvas": {}})");
};

}  // namespace engine
