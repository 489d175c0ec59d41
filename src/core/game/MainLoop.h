#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "core/game/Listeners.h"

namespace core {

// Actions that wait for the main loop. Each runs once, in order; one that throws is logged and the rest still run.
class DeferredActions {
public:
    // Safe from any thread, given an Owner that was made on the main one.
    void Enqueue(engine::Owner owner, std::function<void()> action);

    // What these actions enqueue waits for the next call.
    void RunAll();

private:
    struct Entry {
        engine::Owner owner;
        std::function<void()> action;
    };

    std::mutex mutex;
    std::vector<Entry> queue;
};

// The game's own timers, which the game manager runs every frame. After a pause each catches up by one call a frame.
class MainLoop {
public:
    ListenerList<IUpdatableOncePerSecond> updatablesOncePerSecond;
    ListenerList<IUpdatableOncePerMinute> updatablesOncePerMinute;
    DeferredActions actionsToInvoke;

    void StartCounting(float now);
    void RunFrame(float now);

private:
    float secondCounter = 0;            // When the next second is due.
    float secondCounterForMinutes = 0;  // When the last minute was.
};

}  // namespace core
