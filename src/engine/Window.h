#pragma once

#include "engine/WindowOptions.h"
#include "engine/data/Math.h"
#include "engine/render/Picture.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The desktop window and its GL context. It keeps Screen at the size of the play area, which is letterboxed outside
// the shapes of 9:20 to 3:4, and passes the player's input to Input. Only Engine uses it.
class Window {
public:
    // Throws std::runtime_error when there is no display or no OpenGL ES 3.
    explicit Window(WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // As Engine::Tell.
    static void Tell(const std::string& title, const std::string& sentence);

    // Opens the context and the Renderer. A headless window puts that off until now, as most tests never draw.
    void PrepareToDraw();
    void Present();
    // Handles what has happened, after waiting up to that long for something to happen.
    void PumpEvents(int waitMilliseconds);
    void Minimize();

    bool IsFocused() const { return focused && !minimized; }
    bool IsMinimized() const { return minimized; }
    bool CloseRequested() const { return closeRequested; }

    PixelRect Area() const { return area; }
    PixelRect PlayArea() const { return playArea; }
    Vec2 ToScreen(Vec2 windowPixel) const;
    Vec2 FromScreen(Vec2 screenPoint) const;

private:
    void Open();
    void Close();
    void SetIcon();
    void Fit(int width, int height);
    void FitToDrawable();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void FollowTextEntry();

    WindowOptions options;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    PixelRect area;
    PixelRect playArea;
    float pixelsPerPoint = 1;
    bool focused = true;
    bool minimized = false;
    bool closeRequested = false;
};

}  // namespace engine
