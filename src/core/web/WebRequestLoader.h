#pragma once

#include <memory>
#include <queue>

#include "core/web/PlainDownloads.h"

namespace core {

// Plain downloads, which can also be queued. The game itself uses the WebAssetLoader.
class WebRequestLoader final : public PlainLoader<WebRequestLoader> {
public:
    using WebRequestLoaderTask = DownloadTask;

    static constexpr PlainDownloads::Manner MANNER{
        .name = "WebRequestLoader", .createdLabel = "WebRequestLoaderTask", .rejectsBadAddress = true};

    // Runs routines in the order of adding, no more than so many at once. Copies mean the same queue.
    class RequestQueue {
    public:
        using Starter = std::function<engine::RoutineHandle(engine::Routine)>;

        // Throws std::invalid_argument for 0.
        RequestQueue(unsigned maxActive, Starter starter);

        void Add(std::string url, Started onStart, DownloadCallback onSuccess, DownloadCallback onError);
        void Add(std::string url, Started onStart, DownloadCallback onSuccess, DownloadCallback onError,
                 std::string cachePath);
        void Add(engine::Routine routine);
        bool Busy() const { return !state->queue.empty() || state->numActive != 0; }

    private:
        struct State {
            unsigned maxActive;
            Starter starter;
            unsigned numActive = 0;
            std::queue<engine::Routine> queue;
        };

        static engine::Routine WorkThrough(std::shared_ptr<State> state);

        std::shared_ptr<State> state;
    };

    static RequestQueue CreateQueue(unsigned maxActive);
    static DownloadCallback CreateCacheErrorHandler(std::string url, DownloadCallback onError, std::string cachePath);
    static DownloadCallback CreateCacheWriter(std::string cachePath, DownloadCallback onSuccess);
};

}  // namespace core
