/*
 * Owns the SDL window and its GL context, and turns SDL's events into posts to Input. A visible
 * window opens both in its constructor, a headless one only when PrepareToDraw is called.
 * PumpEvents handles the waiting events and then reads the drawable size again, from which Fit
 * derives the area and the play area that ToScreen and FromScreen convert by. Focus, minimizing
 * and closing are only noted as flags, which the engine reads after pumping.
 */
#include "engine/Window.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// This and the next bound the play area's width divided by its height. Fit leaves what lies beyond
// as margins.
constexpr float NARROWEST = 9.0F / 20;
constexpr float WIDEST = 3.0F / 4;
constexpr float POINTS_PER_INCH = 160;  // A desktop's point stands for a phone's.
constexpr WindowSize SMALLEST{180, 320};
constexpr float SHARE_OF_DESKTOP = 0.92F;  // Leaves room for the title bar.

// Adds SDL's latest error, so it belongs straight after the SDL call that failed.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Whether video runs on a driver that draws where nobody sees it.
bool ShowsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // There is no driver name before video has started, which counts as showing nothing.
    return !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy" ||
           std::string_view(driver) == "evdev";
}

// Without a display SDL falls back on a driver that shows nothing.
bool RunsUnseen() {
    // A driver named in the environment was asked for, so it is accepted even if it shows nothing.
    return ShowsNothing() && !SDL_getenv("SDL_VIDEODRIVER");
}

// Video and the GL driver stay until the process ends, as Mesa leaks memory when it is unloaded.
void StartVideo(bool headless) {
    // Override priority, so that it prevails over a driver set in the environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Lets the click that gives the window focus count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (!headless && RunsUnseen()) {
        throw std::runtime_error("There is no display to open a window on. Is DISPLAY or WAYLAND_DISPLAY set?");
    }

    // SDL reads these attributes when it creates a window and its context, so they must be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("The game needs OpenGL ES 3");
}

WindowSize SizeForDesktop() {
    const WindowSize usual;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h <= 0) return usual;
    // A usable height of 1000 allows a window of at most 920.
    const int height = std::min(usual.height, RoundToInt(static_cast<float>(desktop.h) * SHARE_OF_DESKTOP));
    // Multiplies before it divides, since the integer quotient of width and height would lose the
    // proportion.
    return {height * usual.width / usual.height, height};
}

void PostKeyPress(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Comes before the check for repeats, so that holding Backspace goes on deleting. The other
    // keys count once for each press.
    if (code == SDLK_BACKSPACE) Input::PostKey(Key::Backspace);
    if (key.repeat != 0) return;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) Input::PostKey(Key::Back);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::PostKey(Key::Enter);
}

}  // namespace

Window::Window(WindowOptions windowOptions) : options(std::move(windowOptions)) {
    if (options.headless) {
        const WindowSize size = options.size.value_or(WindowSize{});
        // Gives the screen its size without starting SDL, so frames can be simulated before
        // anything is drawn.
        Fit(size.width, size.height);
    } else {
        PrepareToDraw();
    }
}

Window::~Window() {
    Close();
}

void Window::Tell(const std::string& title, const std::string& sentence) {
    // The desktop's message window is as wide as its longest line, even where that is wider than the screen.
    constexpr std::size_t LONGEST_LINE = 64;
    // A driver that shows nothing would leave the message window to the desktop's own, which nobody may be watching.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (ShowsNothing()) return;
    // The game has ended already, so a request to end it must not wait for the player.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), InLines(sentence, LONGEST_LINE).c_str(), nullptr);
}

void Window::PrepareToDraw() {
    // The context marks the window as open. Close clears it after a failure at any step of Open,
    // so a later call starts afresh.
    if (context) return;
    try {
        Open();
    } catch (...) {
        Close();
        throw;
    }
}

void Window::Open() {
    // Video outlives a window, so a later one in the same process finds it running.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) StartVideo(options.headless);
    const WindowSize size = options.size.value_or(options.headless ? WindowSize{} : SizeForDesktop());
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("The window cannot be opened");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("The game needs OpenGL ES 3");
    // Needs the context, which SDL has made current on creating it.
    Renderer::Open();
    // The constructor has fitted a headless window already.
    if (options.headless) return;

    // Asks the swap in Present to wait for the display, which can then set the pace of
    // Engine::Run.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window, SMALLEST.width, SMALLEST.height);
    SetIcon();
    FitToDrawable();
}

void Window::Close() {
    // The renderer goes first, while its context still exists. The exchanges below leave null
    // behind, so closing twice does no harm.
    if (Renderer::IsOpen()) Renderer::Close();
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

void Window::SetIcon() {
    constexpr int SIDE = 128;
    const Sprite sprite = Sprite::Load(options.icon);
    if (!sprite) return;
    const Picture picture = sprite.ReadPixels().Resampled(SIDE, SIDE);
    std::vector<Pixel> topDown;
    // Picture's rows run from the bottom up and SDL's from the top down, so row 127 is copied
    // first.
    for (int y = SIDE - 1; y >= 0; --y) topDown.insert(topDown.end(), &picture.At(0, y), &picture.At(0, y) + SIDE);
    // The surface borrows the pixels of topDown, which must outlive it. SDL_SetWindowIcon takes
    // its own copy, so the surface can be freed right after.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), SIDE, SIDE, 32, SIDE * sizeof(Pixel),
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::Minimize() {
    if (!options.headless) SDL_MinimizeWindow(window);
}

// Cuts the side that is too long and centres the rest. 1920 by 1080 is too wide: the play area is
// 1080 * 3 / 4 = 810 wide and starts at x = 555. 400 by 1000 is too narrow: 400 / 0.45, rounded
// up, gives a height of 889, starting at y = 55.
void Window::Fit(int width, int height) {
    area = {0, 0, width, height};
    const int playWidth = std::min(width, CeilToInt(static_cast<float>(height) * WIDEST));
    const int playHeight = std::min(height, CeilToInt(static_cast<float>(width) / NARROWEST));
    playArea = {(width - playWidth) / 2, (height - playHeight) / 2, playWidth, playHeight};
    Screen::Resize(playWidth, playHeight);
}

void Window::FitToDrawable() {
    int width = 0;
    int height = 0;
    int widthInPoints = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    SDL_GetWindowSize(window, &widthInPoints, nullptr);
    // Keeps the last fit when a size is zero, and guards the division below.
    if (width <= 0 || height <= 0 || widthInPoints <= 0) return;
    pixelsPerPoint = static_cast<float>(width) / static_cast<float>(widthInPoints);
    // Two pixels to the point give 320 dots per inch.
    Screen::SetDpi(POINTS_PER_INCH * pixelsPerPoint);
    // Runs after every pump, so the screen is resized only when the size has changed.
    if (area != PixelRect{0, 0, width, height}) Fit(width, height);
}

// Flips y and takes off the play area's corner. In a window of 1920 by 1080 with the play area at
// (555, 0), the pixel (655, 80) becomes (100, 1000).
Vec2 Window::ToScreen(Vec2 windowPixel) const {
    return Vec2(windowPixel.x, static_cast<float>(area.height) - windowPixel.y) - Vec2(playArea.x, playArea.y);
}

// The inverse of ToScreen, with the steps in reverse order: the corner is added before y is
// flipped.
Vec2 Window::FromScreen(Vec2 screenPoint) const {
    const Vec2 point = screenPoint + Vec2(playArea.x, playArea.y);
    return {point.x, static_cast<float>(area.height) - point.y};
}

void Window::PumpEvents(int waitMilliseconds) {
    FollowTextEntry();
    // With null for the event, SDL leaves it in the queue for the loop below to handle.
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    // Comes after the events, so that a resize among them counts for the frame that follows.
    FitToDrawable();
}

void Window::FollowTextEntry() {
    const bool typing = TextEntry::Current() != nullptr;
    // Calls SDL only when its state differs from the game's, as this runs at every pump.
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (typing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// SDL reports the first finger of a touch screen as the mouse.
void Window::Handle(const SDL_Event& event) {
    // SDL counts in points, so this takes the middle of the point and scales it to pixels. At two
    // pixels to the point, 10 becomes 21, the middle of the pixels from 20 to 22.
    const auto screenPoint = [this](int x, int y) { return ToScreen((Vec2(x, y) + 0.5F) * pixelsPerPoint); };
    switch (event.type) {
        case SDL_QUIT:
            // Stays set, as nothing here clears it.
            closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_MOUSEMOTION:
            Input::PostMove(screenPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::PostPress(screenPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::PostRelease(screenPoint(event.button.x, event.button.y));
            // A lifted finger no longer points anywhere, unlike a mouse. The release is posted
            // first, so that it still has its place.
            if (event.button.which == SDL_TOUCH_MOUSEID) Input::PostLeave();
            break;
        case SDL_MOUSEWHEEL:
            Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            PostKeyPress(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::PostText(event.text.text);
            break;
        default:
            break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        // A hidden window counts as minimized, so Run stops its frames until it is shown again.
        case SDL_WINDOWEVENT_HIDDEN:
            minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimized = false;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            Input::PostLeave();
            break;
        default:
            break;
    }
}

}  // namespace engine
