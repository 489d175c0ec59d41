/*
 * Carries out script lines: finds the command, launches the game if it needs one, runs its action
 * and checks the error log. Waits and gestures run their frames through RunFrames, which checks
 * the log after each one, so an unexpected error stops the script at that frame.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <thread>

#include "drive/Command.h"
#include "engine/async/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"

namespace drive {

using engine::Input;
using engine::Vec2;

namespace {

constexpr int TAP_FRAMES = 3;
constexpr auto FRAME_TIME = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::Time::FRAMES_PER_SECOND;

int FramesIn(double seconds) {
    return engine::RoundToInt(seconds * engine::Time::FRAMES_PER_SECOND);
}

}  // namespace

void Driver::Play(const Line& line) {
    try {
        const Command& command = Command::For(line);
        if (command.kind == CommandKind::Playing && !application.IsLaunched()) {
            application.Launch();
            RunFrames(1);
        }
        command.action(*this, line);
        CheckLog();
    } catch (const std::exception& error) {
        throw Failure(fmt::format("{}: {}: {}", line.origin, line.text, error.what()));
    }
}

void Driver::CheckLog() {
    const std::vector<std::string> unexpected = errors.TakeUnexpected();
    if (!unexpected.empty()) throw Failure("the game logged an error: " + unexpected.front());
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
        CheckLog();
    }
}

void Driver::RunFrame() {
    if (nextFrameDue) {
        std::this_thread::sleep_until(*nextFrameDue);
        // Counted from now and not from the missed due time, so frames after a slow one do not
        // rush to catch up.
        nextFrameDue = std::chrono::steady_clock::now() + FRAME_TIME;
    }
    // With an interval of 3, frames 0, 3 and 6 are measured and those between are only stepped.
    if (reports && engine::Time::Frame() % drawingInterval == 0) {
        reports->push_back(application.GetEngine().StepAndMeasure());
    } else {
        application.GetEngine().Step();
    }
}

void Driver::SetRealTime(bool on) {
    engine::Http::SetLockStep(!on);
    // Due at once, so the first frame in real time does not wait.
    nextFrameDue = on ? std::optional(std::chrono::steady_clock::now()) : std::nullopt;
}

void Driver::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    Press(point);
    // Press has already run one of the three frames.
    RunFrames(TAP_FRAMES - 1);
    Release();
}

void Driver::Press(Vec2 point) {
    Input::PostPress(point);
    RunFrames(1);
}

void Driver::MoveTo(Vec2 point, double seconds) {
    const Vec2 from = Input::PointerPosition();
    // At least one step, so a move of zero seconds still reaches the point and nothing is divided
    // by zero.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        Input::PostMove(engine::Lerp(from, point, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames(1);
    }
}

// The second frame runs what the release has put off.
void Driver::Release() {
    Input::PostRelease(Input::PointerPosition());
    Input::PostLeave();
    RunFrames(2);
}

std::vector<engine::FrameReport> Driver::TakeFrameReports() {
    // Leaves an empty list behind, which keeps measuring switched on. The first call thus returns
    // nothing and starts it, and later calls return the reports gathered since the one before.
    return std::exchange(reports, std::vector<engine::FrameReport>()).value_or(std::vector<engine::FrameReport>());
}

}  // namespace drive
