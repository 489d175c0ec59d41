#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/data/ErrorWatch.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"

// Hands and a clock for a test that has a running engine. Points are screen pixels from the bottom left.
// A logged error fails the test unless it is expected or allowed.
class PlayingTest : public testing::Test {
protected:
    static inline const engine::DateTime START{2027, 3, 1, 10, 0, 0};  // A Monday.
    static constexpr std::uint64_t SEED = 1;

    ~PlayingTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);
    // False when the condition has not come true in that much game time.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 60);

    // Builds a layout that is written in place, under that parent or the scene's root.
    static engine::Ref<engine::Node> Build(std::string_view layout, engine::Ref<engine::Node> parent = {});
    // The middle of a UI node's rectangle, or where the main camera shows a world node's position.
    static engine::Vec2 PointOf(engine::Ref<engine::Node> node);

    // Each runs the frames that it takes.
    static void Press(engine::Vec2 point);
    static void MoveTo(engine::Vec2 point, int frames = 1);
    static void Release();
    static void Tap(engine::Vec2 point);
    static void Tap(engine::Ref<engine::Node> node) { Tap(PointOf(std::move(node))); }
    static void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    static void PressBack();

    // By the end of the test, an error that contains the text must have been logged.
    void ExpectError(const std::string& part);
    void AllowError(const std::string& part) { errorWatch.Allow(part); }

    TempFolder home;
    engine::ErrorWatch errorWatch;

private:
    std::vector<std::string> expectedErrors;
};

// A headless engine with an empty scene and an empty home, on a simulated clock. Its screen is 720 by 1280, so a
// pixel is a canvas unit.
class EngineTest : public PlayingTest {
protected:
    EngineTest();

    engine::Engine& GetEngine() { return *running; }

private:
    std::unique_ptr<engine::Engine> running;
};
