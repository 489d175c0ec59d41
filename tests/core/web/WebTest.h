#pragma once

#include "core/web/WebAssetLoader.h"
#include "engine/data/Files.h"
#include "support/game/GameTest.h"

// The engine and the real local server, without the game's scene.
class WebTest : public GameTest {
protected:
    std::string Address(const std::string& path) { return Server().BaseUrl() + path; }
    std::string CacheOf(const std::string& path) { return core::URLManager::GetCacheLocationFromUrl(Address(path)); }
    server::Overrides& Override() { return Server().Override(); }

    static void Finish(const engine::RoutineHandle& routine) {
        ASSERT_TRUE(RunUntil([&routine] { return !routine.IsRunning(); }));
    }

    // Has the request write its callbacks into the trace.
    core::WebAssetRequest& Traced(core::WebAssetRequest& request) {
        return request.OnTextReceived(anyone, [this](const std::string& text) { trace += "text:" + text + " "; })
            .OnError(anyone, [this](const core::FinishedRequest& /*failed*/) { trace += "error "; })
            .OnCompleted(anyone, [this] { trace += "done "; });
    }

    const engine::Owner anyone = engine::Owner::Forever();
    std::string trace;
};
