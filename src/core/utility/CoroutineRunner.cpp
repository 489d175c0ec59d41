/*
 * Brings actions to the main thread by two routes: a locked queue that OnUpdate empties, and
 * engine timers set by the delayed calls, which bypass the queue and its lock.
 */
#include "core/utility/CoroutineRunner.h"

namespace core {

void CoroutineRunner::Enqueue(Action action) {
    if (action) {
        const std::lock_guard lock(queueLock);
        _executionQueue.push(std::move(action));
    }
}

void CoroutineRunner::StartDelayedAction(float delay, Action callBack) {
    if (callBack) {
        engine::CallAfter(this, delay, std::move(callBack));
    }
}

void CoroutineRunner::StartDelayedAction(float delay, int loadID, std::function<void(int)> callBack) {
    if (callBack) {
        StartDelayedAction(delay, [callBack, loadID] { callBack(loadID); });
    }
}

void CoroutineRunner::ActionInMainThread(std::function<void(bool)> callBack, bool status) {
    if (callBack) {
        ActionInMainThread([callBack, status] { callBack(status); });
    }
}

void CoroutineRunner::OnUpdate() {
    // TakeNext releases the lock before the action runs, so an action may itself call Enqueue
    // without a deadlock. An empty action ends the loop, which is why Enqueue must refuse them.
    while (const Action action = TakeNext()) {
        engine::Guarded(action);
    }
}

CoroutineRunner::Action CoroutineRunner::TakeNext() {
    const std::lock_guard lock(queueLock);
    if (_executionQueue.empty()) {
        return {};
    }
    Action next = std::move(_executionQueue.front());
    _executionQueue.pop();
    return next;
}

}  // namespace core
