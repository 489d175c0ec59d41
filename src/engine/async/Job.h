#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace engine {

// The few threads that do the jobs, in the order given.
class Workers {
public:
    // Done once, by whichever thread comes to it first.
    struct Work {
        std::function<void()> action;
        std::atomic_flag begun;

        void Run() {
            if (!begun.test_and_set()) std::exchange(action, {})();
        }
    };

    static void Offer(std::weak_ptr<Work> work);
};

// A result that is being worked out on a spare core. It cannot be asked whether it is ready, so nothing in the game can
// depend on the machine's speed. Dropping a job never waits: the work must own all that it touches.
template <class Result>
class Job {
public:
    Job() = default;
    explicit Job(std::function<Result()> compute) : work(std::make_shared<Workers::Work>()) {
        // The task forgets what it has run, so a result that is not taken yet keeps no input alive.
        auto task = std::make_shared<std::packaged_task<Result()>>(
            [compute = std::move(compute)]() mutable { return std::exchange(compute, {})(); });
        result = task->get_future();
        work->action = [task] { (*task)(); };
        Workers::Offer(work);
    }

    // False when empty or taken.
    explicit operator bool() const { return work != nullptr; }

    // Waits for the result, or works it out here if no worker has begun. Throws what the work threw.
    Result Take() {
        std::exchange(work, nullptr)->Run();
        return result.get();
    }

private:
    std::shared_ptr<Workers::Work> work;
    std::future<Result> result;
};

}  // namespace engine
