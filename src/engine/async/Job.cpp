/*
 * Runs offered work on a small pool of threads that starts with the first offer. The queue holds
 * weak pointers, so work whose job was dropped before a worker reached it is skipped.
 */
#include "engine/async/Job.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr unsigned MOST_WORKERS = 4;

class Pool {
public:
    Pool() {
        // hardware_concurrency may return 0 when the count is unknown; the clamp still gives one
        // worker.
        while (threads.size() < std::clamp(std::thread::hardware_concurrency(), 1U, MOST_WORKERS)) {
            threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
    }

    void Add(std::weak_ptr<Workers::Work> work) {
        {
            const std::scoped_lock lock(mutex);
            waiting.push_back(std::move(work));
        }
        arrived.notify_one();
    }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Runs outside the lock, so a long job does not block Add or the other workers.
            if (const auto work = Next(stop)) work->Run();
        }
    }

    // Null for work that has been dropped meanwhile.
    std::shared_ptr<Workers::Work> Next(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        if (!arrived.wait(lock, stop, [this] { return !waiting.empty(); })) return nullptr;
        auto work = waiting.front().lock();
        waiting.pop_front();
        return work;
    }

    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<std::weak_ptr<Workers::Work>> waiting;
    // Declared last and so destroyed first: the threads are stopped and joined while the mutex and
    // queue still exist.
    std::vector<std::jthread> threads;
};

}  // namespace

void Workers::Offer(std::weak_ptr<Work> work) {
    static Pool pool;
    pool.Add(std::move(work));
}

}  // namespace engine
