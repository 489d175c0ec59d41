#pragma once

#include <functional>
#include <mutex>
#include <queue>

#include "core/utility/AbstractMonoSingleton.h"

namespace core {

// Runs actions on the main thread: handed over from other threads, or after a delay. Only Enqueue may be called from
// another thread, on an instance that was fetched on the main one. Empty actions are passed over.
class CoroutineRunner final : public AbstractMonoSingleton<CoroutineRunner> {
public:
    using Action = std::function<void()>;

    // Runs in the next frame, or still in this one when it is added by a queued action.
    void Enqueue(Action action);

    void StartDelayedAction(float delay, Action callBack);
    void StartDelayedAction(float delay, int loadID, std::function<void(int)> callBack);

    // Both run in the next frame.
    void ActionInMainThread(Action action) { StartDelayedAction(0, std::move(action)); }
    void ActionInMainThread(std::function<void(bool)> callBack, bool status);

private:
    void OnUpdate() override;
    Action TakeNext();

    std::mutex queueLock;
    std::queue<Action> _executionQueue;
};

}  // namespace core
