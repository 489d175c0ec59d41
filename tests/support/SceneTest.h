#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/data/Log.h"
#include "engine/scene/Scene.h"

// A bare scene without a window or services. It keeps a trace for the test to write to, and the errors that were
// logged.
class SceneTest : public testing::Test {
protected:
    void TearDown() override { engine::Scene::Reset(); }

    static void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            engine::Scene::BeginFrame();
            engine::Scene::Simulate();
            engine::Scene::EndFrame();
        }
    }

    std::string trace;
    std::vector<std::string> errors;

private:
    engine::LogSink sink{[this](engine::LogLevel level, std::string_view message) {
                             if (level == engine::LogLevel::Error) {
                                 errors.emplace_back(message);
                             }
                         },
                         engine::LogSink::Console::Silence};
};
