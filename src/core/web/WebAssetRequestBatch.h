#pragma once

#include <memory>
#include <queue>

#include "core/web/WebAssetRequest.h"

namespace core {

// Runs requests in the order of adding, no more than so many at once. A cheap handle: copies mean the same batch,
// which lives as long as it has work. A request counts as finished when its steps have ended, failed or not.
class WebAssetRequestBatch {
public:
    // Throws std::invalid_argument for 0.
    explicit WebAssetRequestBatch(unsigned maxActive);

    // Only queues the request, unless the batch is started.
    WebAssetRequestBatch& Add(WebAssetRequest& request);
    WebAssetRequestBatch& OnComplete(engine::Owner owner, std::function<void()> callback);

    engine::RoutineHandle Run() const;
    engine::Routine Start() const;

    bool Busy() const { return state->Busy(); }
    bool Started() const { return state->started; }

private:
    struct State {
        unsigned maxActive = 1;
        unsigned numActive = 0;
        std::queue<std::shared_ptr<WebAssetRequest>> queue;
        engine::Event<> ActionOnComplete;
        bool started = false;

        bool Busy() const { return !queue.empty() || numActive != 0; }
    };

    static void StartQueued(const std::shared_ptr<State>& batch);
    static engine::Routine RunRequest(std::shared_ptr<State> batch, std::shared_ptr<WebAssetRequest> request);
    static engine::Routine Perform(std::shared_ptr<State> batch);
    static engine::Routine Await(WebAssetRequestBatch batch);

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace core
