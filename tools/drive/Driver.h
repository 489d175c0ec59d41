#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "drive/Script.h"
#include "engine/data/ErrorWatch.h"

namespace drive {

// Plays lines of a script on an application, and gives the commands their hands and their clock. Points are screen
// pixels. Whatever does not hold throws Failure, and so does an error in the log that was not allowed.
class Driver {
public:
    static constexpr double PATIENCE_SECONDS = 60;

    Driver(app::Application& application, engine::ErrorWatch& errors) : application(application), errors(errors) {}

    // The failure's message begins with the line.
    void Play(const Line& line);

    app::Application& App() { return application; }
    engine::ErrorWatch& Errors() { return errors; }
    void CheckLog();

    void RunFrames(int count);
    void RunSeconds(double seconds);
    // False when the condition has not come true in that much game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = PATIENCE_SECONDS);

    void Tap(engine::Vec2 point);
    void Press(engine::Vec2 point);
    // Moves in a straight line, a step each frame.
    void MoveTo(engine::Vec2 point, double seconds);
    void Release();

    // The frames since the previous call. From the first call on, every frame is drawn and measured.
    std::vector<engine::FrameReport> TakeFrameReports();
    // Of the frames to be measured, leaves all but one in so many undrawn and uncounted.
    void DrawEvery(int frames) { drawingInterval = std::max(frames, 1); }
    // In real time, frames come no faster than for a player, and none waits for a download.
    void SetRealTime(bool on);

private:
    void RunFrame();

    app::Application& application;
    engine::ErrorWatch& errors;
    std::optional<std::vector<engine::FrameReport>> reports;
    int drawingInterval = 1;
    std::optional<std::chrono::steady_clock::time_point> nextFrameDue;  // In real time only.
};

}  // namespace drive
