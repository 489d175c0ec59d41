/*
 * Each frame calls the timed listeners that are due and then the queued actions, so an action that
 * a listener enqueues here still runs in the same frame.
 */
#include "core/game/MainLoop.h"

namespace core {

constexpr float SECONDS_PER_MINUTE = 60;

void DeferredActions::Enqueue(engine::Owner owner, std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    queue.push_back({std::move(owner), std::move(action)});
}

void DeferredActions::RunAll() {
    std::vector<Entry> batch;
    {
        // The lock covers the swap alone, so an action may call Enqueue itself without a deadlock.
        const std::scoped_lock lock(mutex);
        batch.swap(queue);
    }
    for (const Entry& entry : batch) {
        if (entry.owner.IsAlive()) {
            engine::Guarded(entry.action);
        }
    }
}

void MainLoop::StartCounting(float now) {
    // The first second is due at once, the first minute only 60 seconds later.
    secondCounter = now;
    secondCounterForMinutes = now;
}

void MainLoop::RunFrame(float now) {
    if (now >= secondCounter) {
        // Steps by one and not to now: due at 10 with now at 13.5, it takes four frames to reach
        // 14.
        secondCounter += 1;
        updatablesOncePerSecond.CallEach(&IUpdatableOncePerSecond::UpdateOncePerSecond);
    }
    if (now >= secondCounterForMinutes + SECONDS_PER_MINUTE) {
        secondCounterForMinutes += SECONDS_PER_MINUTE;
        updatablesOncePerMinute.CallEach(&IUpdatableOncePerMinute::UpdateOncePerMinute);
    }
    actionsToInvoke.RunAll();
}

}  // namespace core
