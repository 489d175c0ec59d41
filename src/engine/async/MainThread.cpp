/*
 * Collects actions under a lock and runs them later in one batch.
 */
#include "engine/async/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/scene/Guard.h"

namespace engine {
namespace {

using Batch = std::vector<std::pair<Owner, std::function<void()>>>;

std::mutex postedMutex;
Batch posted;

Batch TakePosted() {
    const std::scoped_lock lock(postedMutex);
    // Emptying the queue in one swap lets the actions run unlocked. An action may therefore post
    // again, and what it posts waits for the next batch.
    return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(Owner owner, std::function<void()> action) {
    const std::scoped_lock lock(postedMutex);
    posted.emplace_back(std::move(owner), std::move(action));
}

void MainThread::RunPosted() {
    for (const auto& [owner, action] : TakePosted()) {
        if (owner.IsAlive()) {
            Guarded(action);
        }
    }
}

void MainThread::DropPosted() {
    TakePosted();
}

}  // namespace engine
