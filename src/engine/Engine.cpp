/*
 * Opens the engine's services, drives frames through them and closes them again. Run paces fixed
 * steps against the real clock, pumps the window's events and draws; Step and StepAndMeasure run
 * single frames for callers with their own timing. All three go through Simulate, which moves the
 * clock, then handles input, downloads and the scene. Fail only records a reason, which
 * ThrowIfFailed raises at set points around the frames.
 */
#include "engine/Engine.h"

#include <SDL_hints.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Heap.h"
#include "engine/Shortage.h"
#include "engine/Window.h"
#include "engine/assets/Resources.h"
#include "engine/async/Time.h"
#include "engine/audio/Mixer.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "engine/data/Random.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The longest wait for one event; an event that arrives ends it sooner.
constexpr int MINIMIZED_NAP_MILLISECONDS = 1000;
constexpr int HURRIED_FRAMES = 36;

Engine* current = nullptr;

// Keeps the fixed steps in time with the real clock, whatever the display's rate.
class Pacer {
public:
    // Sleeps until a step is due, and says how many are.
    int WaitForSteps() {
        // A display that runs at our own rate sets the pace, though it comes a little early at times.
        if (Steady::now() < due - EARLINESS) std::this_thread::sleep_until(due);
        // One step, plus one for each whole STEP that has passed since due. At 2.5 steps late this
        // gives 3, and due then lies half a step ahead.
        const auto steps = 1 + std::max((Steady::now() - due) / STEP, Steady::rep{0});
        due += steps * STEP;
        // due has moved on by the uncapped count, so the surplus is dropped: of ten steps due,
        // four run and six are never made up.
        return static_cast<int>(std::min(steps, MAX_STEPS));
    }

    // Forgets the time that has passed, so that a pause is not counted as missed steps.
    void Restart() { due = Steady::now(); }

private:
    using Steady = std::chrono::steady_clock;
    static constexpr Steady::duration STEP = Steady::duration(std::chrono::seconds(1)) / Time::FRAMES_PER_SECOND;
    static constexpr Steady::duration EARLINESS = STEP / 4;
    static constexpr Steady::rep MAX_STEPS = 4;  // After a longer hitch the game slows instead of jumping.

    Steady::time_point due = Steady::now();
};

// A game's first frames are a chain of small requests, each answered long before the next frame is due. This runs a
// few of them undrawn, in the time of one.
void Hurry(Engine& engine) {
    constexpr int EXTRA_STEPS = 5;
    constexpr std::chrono::milliseconds TIME_TO_ANSWER{1};
    for (int step = 0; step < EXTRA_STEPS; ++step) {
        engine.Step();
        // What arrives during this pause can be picked up by Http::Poll in the next step.
        std::this_thread::sleep_for(TIME_TO_ANSWER);
    }
}

double MillisecondsSince(double realSeconds) {
    return (Clock::RealSeconds() - realSeconds) * 1000;
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    if (current) throw std::logic_error("An engine is running already.");
    // Set before Open, so that Current works while the services start. Close clears it again if
    // they fail.
    current = this;
    try {
        Open(options);
    } catch (...) {
        // A constructor that throws gets no destructor call, so what has been opened must be
        // closed here.
        Close();
        throw;
    }
}

Engine::~Engine() {
    Close();
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running.");
    return *current;
}

bool Engine::IsRunning() {
    return current != nullptr;
}

void Engine::Tell(const std::string& title, const std::string& sentence) {
    Window::Tell(title, sentence);
}

void Engine::Open(const EngineOptions& options) {
    ClaimOpenFiles();
    // Lives until Open ends. Its destructor waits for the filling jobs, which so run beside the
    // openings below.
    const HeapPreparation heap;
    const bool headless = options.window.headless;
    // SDL turns SIGTERM and SIGINT into a request to quit, which only Run looks at.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    if (options.now) Clock::Simulate(*options.now);
    if (options.seed) Random::Seed(*options.seed);
    Resources::Open(Resources::FindFolder(options.name));
    Files::Open(options.home);
    // Needs Files to be open already, for the home folder.
    Preferences::Open(Files::Join(Files::Home(), PREFERENCES_FILE));
    Http::SetLockStep(headless);
    window = std::make_unique<Window>(options.window);
    // A headless window opens no GL by itself, so the renderer is given a way to ask for it. The
    // function holds this engine, and Close therefore removes it before the window goes.
    Renderer::SetOpener([this] { window->PrepareToDraw(); });
    if (!headless) Mixer::Open();
}

// Also runs after an Open that stopped halfway, when some services were never opened. The window
// goes after the scene, and Preferences before the Files it was opened on.
void Engine::Close() {
    Input::Reset();
    Scene::Reset();
    Http::Reset();
    Mixer::Close();
    Renderer::SetOpener({});
    window.reset();
    Preferences::Close();
    Files::Close();
    Resources::Close();
    Random::Reset();
    Clock::Reset();
    current = nullptr;
}

void Engine::Run() {
    Pacer pacer;
    while (!quitRequested) {
        ThrowIfFailed();
        const int steps = pacer.WaitForSteps();
        PumpEvents(0);
        if (window->IsMinimized()) {
            SleepWhileMinimized();
            pacer.Restart();
            continue;
        }
        // The last of the due steps is the drawn one below, so three due steps make two undrawn
        // ones here.
        for (int step = 1; step < steps; ++step) Step();
        if (Time::Frame() < HURRIED_FRAMES) Hurry(*this);
        Simulate();
        Renderer::DrawFrame(window->PlayArea());
        window->Present();
        Scene::EndFrame();
    }
    // Quit merely returns after a failure, so without this one from the last frame would pass
    // unreported.
    ThrowIfFailed();
    Quit();
}

void Engine::PumpEvents(int waitMilliseconds) {
    window->PumpEvents(waitMilliseconds);
    SetFocused(window->IsFocused());
    if (window->CloseRequested()) RequestQuit();
}

// Pumping goes on while frames stand still, so both a restored window and a request to close end
// the wait.
void Engine::SleepWhileMinimized() {
    Mixer::SetPaused(true);
    while (window->IsMinimized() && !quitRequested) PumpEvents(MINIMIZED_NAP_MILLISECONDS);
    Mixer::SetPaused(false);
}

void Engine::Simulate() {
    // Always one step's length, however much real time has passed.
    Clock::Advance(1.0 / Time::FRAMES_PER_SECOND);
    Scene::BeginFrame();
    Input::Dispatch();
    Http::Poll();
    Scene::Simulate();
}

void Engine::Step() {
    ThrowIfFailed();
    Simulate();
    Scene::EndFrame();
    // Raises a failure from this very step, where the check at the top refuses to run after an
    // earlier one.
    ThrowIfFailed();
}

FrameReport Engine::StepAndMeasure() {
    ThrowIfFailed();
    // Opens GL before the timing starts, so that its cost does not count towards the first frame.
    window->PrepareToDraw();
    const double start = Clock::RealSeconds();
    Simulate();
    const double drawStart = Clock::RealSeconds();
    const FrameStats stats = Renderer::DrawFrame(window->PlayArea());
    Renderer::Finish();
    const double drawing = MillisecondsSince(drawStart);
    Scene::EndFrame();
    ThrowIfFailed();
    const double total = MillisecondsSince(start);
    // The time spent drawing includes the wait for GL, so it is swapped for the renderer's own CPU
    // time. A total of 12 ms with 7 of drawing and 2 of CPU gives 12 - 7 + 2 = 7.
    return {total - drawing + stats.cpuMilliseconds, total, stats.drawCalls};
}

void Engine::Quit() {
    if (failure || std::exchange(hasQuit, true)) return;
    Input::CancelPress();
    // The hooks run before the save, so what they put in the preferences is kept.
    Scene::NotifyQuit();
    Preferences::Save();
}

void Engine::Fail(std::string reason) {
    if (!failure) failure = std::move(reason);
}

void Engine::ThrowIfFailed() const {
    if (failure) throw std::runtime_error(*failure);
}

void Engine::SetFocused(bool value) {
    // PumpEvents calls this every time, so only a change may go further.
    if (std::exchange(focused, value) == value) return;
    if (!focused) Input::CancelPress();
    Scene::NotifyFocus(focused);
    if (!focused) Preferences::Save();
}

void Engine::Minimize() {
    window->Minimize();
}

Picture Engine::Screenshot() {
    window->PrepareToDraw();
    Renderer::DrawFrame(window->PlayArea());
    return Renderer::ReadScreen(window->Area());
}

Vec2 Engine::WindowToScreen(Vec2 point) const {
    return window->ToScreen(point);
}

Vec2 Engine::ScreenToWindow(Vec2 point) const {
    return window->FromScreen(point);
}

}  // namespace engine
