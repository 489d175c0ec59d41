/*
 * Works through a queue of web requests with a limit on how many run at once. Run starts Perform,
 * which marks the batch as started and calls StartQueued; RunRequest calls it again when its
 * request has ended, so a freed place is refilled. The coroutines hold the State by shared_ptr, so
 * the work goes on without a handle.
 */
#include "core/web/WebAssetRequestBatch.h"

namespace core {

WebAssetRequestBatch::WebAssetRequestBatch(unsigned maxActive) {
    if (maxActive == 0) {
        // With 0, StartQueued could start nothing and Perform would wait forever on a queue that
        // never empties.
        throw std::invalid_argument("Must be at least one");
    }
    state->maxActive = maxActive;
}

WebAssetRequestBatch& WebAssetRequestBatch::Add(WebAssetRequest& request) {
    state->queue.push(request.shared_from_this());
    if (state->started) {
        StartQueued(state);
    }
    return *this;
}

WebAssetRequestBatch& WebAssetRequestBatch::OnComplete(engine::Owner owner, std::function<void()> callback) {
    state->ActionOnComplete.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

engine::RoutineHandle WebAssetRequestBatch::Run() const {
    return engine::StartRoutine(WebAssetRequest::Host(), Perform(state));
}

engine::Routine WebAssetRequestBatch::Start() const {
    return Await(*this);
}

engine::Routine WebAssetRequestBatch::Await(WebAssetRequestBatch batch) {
    co_await batch.Run();
}

engine::Routine WebAssetRequestBatch::Perform(std::shared_ptr<State> batch) {
    batch->started = true;
    StartQueued(batch);
    co_await engine::While([&batch] { return batch->Busy(); });
    batch->ActionOnComplete.Raise();
    batch->started = false;
}

void WebAssetRequestBatch::StartQueued(const std::shared_ptr<State>& batch) {
    while (batch->numActive < batch->maxActive && !batch->queue.empty()) {
        auto request = std::move(batch->queue.front());
        batch->queue.pop();
        engine::StartRoutine(WebAssetRequest::Host(), RunRequest(batch, std::move(request)));
    }
}

engine::Routine WebAssetRequestBatch::RunRequest(std::shared_ptr<State> batch,
                                                 std::shared_ptr<WebAssetRequest> request) {
    // Raised before the first co_await, as the loop in StartQueued reads numActive to know when to
    // stop: with maxActive 2, a third request waits until one has ended.
    ++batch->numActive;
    co_await request->Run();
    --batch->numActive;
    StartQueued(batch);
}

}  // namespace core
