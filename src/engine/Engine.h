#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/WindowOptions.h"
#include "engine/data/DateTime.h"
#include "engine/data/Math.h"
#include "engine/render/Picture.h"

namespace engine {

class Window;

struct EngineOptions {
    std::string name;  // The game's folder: in the player's data, and for its content once it is installed.
    std::string home;
    WindowOptions window;         // A headless one also means silence, and downloads that keep step with the frames.
    std::optional<DateTime> now;  // Starts a wall clock that only frames move.
    std::optional<std::uint64_t> seed;
};

struct FrameReport {
    double cpuMilliseconds = 0;    // Without GL's work.
    double totalMilliseconds = 0;  // Until GL has finished.
    int drawCalls = 0;
};

// Opens every service of the engine, runs the frames, and leaves the services as it found them. There is one at a
// time, on the main thread. A frame is: input, finished downloads, the scene's steps, drawing, end-of-frame waits.
class Engine {
public:
    static constexpr std::string_view PREFERENCES_FILE = "preferences.json";  // In the home folder.

    // Throws std::runtime_error, worded for the player, when there is no display, home folder or content, the
    // preferences cannot be read, or the system leaves too few open files.
    explicit Engine(const EngineOptions& options);
    // Destroys the scene without telling it of a quit.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when there is none.
    static Engine& Current();
    static bool IsRunning();

    // Shows a sentence that ends the game in a message window of the desktop, and waits until the player has closed
    // it. Without a display it does nothing. It needs no engine, so it serves also when none could start.
    static void Tell(const std::string& title, const std::string& sentence);

    // Plays in real time until the window is closed, the process is told to end or RequestQuit is called; then quits.
    void Run();
    void RequestQuit() { quitRequested = true; }

    // One frame, for those who keep their own time. The first draws nothing; the second draws and waits for GL.
    void Step();
    FrameReport StepAndMeasure();
    // Ends the press, runs the quit hooks and saves the preferences. A second call does nothing.
    void Quit();
    // Ends the game at the end of this frame, for a reason worded for the player, as a home that cannot be used ends
    // it before the first: from then on Run, Step and StepAndMeasure run no frame and throw it as a
    // std::runtime_error, and Quit runs no hook, so that nothing more is saved. The first reason counts.
    void Fail(std::string reason);

    // Until the game has started, a failure for want of memory, threads or open files ends it, since the start would
    // wait for ever on what failed. From then on such a failure ends only what failed, as any other does.
    void MarkStarted() { started = true; }
    bool HasStarted() const { return started; }

    // Losing focus ends the press and saves the preferences.
    void SetFocused(bool value);
    bool IsFocused() const { return focused; }
    // While the window is minimised there are no frames and no sound. A headless one cannot be minimised.
    void Minimize();

    // Draws the scene as it stands, and gives the whole window, bars included.
    Picture Screenshot();

    // Between the window's pixels from the top left and the screen's from the bottom left.
    Vec2 WindowToScreen(Vec2 point) const;
    Vec2 ScreenToWindow(Vec2 point) const;

private:
    void Open(const EngineOptions& options);
    void Close();
    void Simulate();
    void PumpEvents(int waitMilliseconds);
    void SleepWhileMinimized();
    void ThrowIfFailed() const;

    std::unique_ptr<Window> window;
    bool focused = true;
    bool quitRequested = false;
    bool hasQuit = false;
    bool started = false;
    std::optional<std::string> failure;
};

}  // namespace engine
