#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WindowSize {
    int width = 540;
    int height = 960;

    // Reads "540x960". Gives nothing for another text, or for a size that no window can have.
    static std::optional<WindowSize> Parse(std::string_view text);
};

struct WindowOptions {
    std::string title;
    std::string icon;                // A sprite's path.
    std::optional<WindowSize> size;  // Without one, the usual size, shrunk to fit the desktop.
    bool headless = false;           // Needs no display, and takes input only through Input.
};

}  // namespace engine
