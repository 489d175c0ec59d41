/*
 * Offers plain downloads through cache handlers and a queue that limits how many routines run at
 * once. Both Add overloads for an address wrap the download in a routine and hand it to the third,
 * which queues it and starts a worker if there is room. Each worker runs WorkThrough, taking
 * routines from the shared State until none is left.
 */
#include "core/web/WebRequestLoader.h"

namespace core {

WebRequestLoader::RequestQueue WebRequestLoader::CreateQueue(unsigned maxActive) {
    return {maxActive, [](engine::Routine routine) { return Instance()->StartRoutine(std::move(routine)); }};
}

DownloadCallback WebRequestLoader::CreateCacheErrorHandler(std::string url, DownloadCallback onError,
                                                           std::string cachePath) {
    return Downloads().CacheErrorHandler(std::move(url), std::move(onError), std::move(cachePath));
}

DownloadCallback WebRequestLoader::CreateCacheWriter(std::string cachePath, DownloadCallback onSuccess) {
    return Downloads().CacheWriter(std::move(cachePath), std::move(onSuccess));
}

WebRequestLoader::RequestQueue::RequestQueue(unsigned maxActive, Starter starter)
    : state(std::make_shared<State>(State{maxActive, std::move(starter)})) {
    if (maxActive == 0) {
        // With 0, numActive could never be below the limit, so Add would queue routines that no
        // worker takes.
        throw std::invalid_argument("Must be at least one");
    }
}

void WebRequestLoader::RequestQueue::Add(std::string url, Started onStart, DownloadCallback onSuccess,
                                         DownloadCallback onError) {
    Add(StartDownload(std::move(url), std::move(onStart), std::move(onSuccess), std::move(onError)));
}

void WebRequestLoader::RequestQueue::Add(std::string url, Started onStart, DownloadCallback onSuccess,
                                         DownloadCallback onError, std::string cachePath) {
    Add(StartDownloadWithCaching(std::move(url), std::move(onStart), std::move(onSuccess), std::move(onError),
                                 std::move(cachePath)));
}

void WebRequestLoader::RequestQueue::Add(engine::Routine routine) {
    // Queued before a worker is started, so that the new worker finds it. With maxActive 2 and two
    // workers busy it just waits for whichever is free first.
    state->queue.push(std::move(routine));
    if (state->numActive < state->maxActive) {
        state->starter(WorkThrough(state));
    }
}

engine::Routine WebRequestLoader::RequestQueue::WorkThrough(std::shared_ptr<State> state) {
    // Counts workers, not queued routines. A routine has left the queue while it runs, so this
    // count is what keeps Busy true until it ends.
    ++state->numActive;
    while (!state->queue.empty()) {
        engine::Routine next = std::move(state->queue.front());
        state->queue.pop();
        co_await state->starter(std::move(next));
    }
    --state->numActive;
}

}  // namespace core
