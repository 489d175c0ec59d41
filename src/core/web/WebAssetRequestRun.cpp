/*
 * Carries one web request from start to finish. Run starts Perform, which lets Fetch choose a way
 * to the answer by content type and caching strategy, has CompleteRequest raise the callbacks,
 * stores an answer that replaces the cached copy, and at last awaits the steps in RunSteps.
 * Downloaded answers and cached files both pass through Decode, except answers to HEAD, so a
 * damaged asset becomes a failed request in one place. An Outcome carries the answer, its asset
 * and two flags about the cache along this path.
 */
#include "core/logging/DebugLog.h"
#include "core/web/WebAssetLoader.h"
#include "engine/assets/BundleCache.h"
#include "engine/async/Job.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Files.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"

// Carrying a request out: the caching strategies, the exchange and the callbacks.
namespace core {
namespace {

// Whether a picture is damaged shows only in decoding it. That is done aside, as a screen may fetch dozens at once.
engine::Task<engine::Texture> CheckedTexture(std::string bytes, std::string name) {
    constexpr int DECODING_FRAMES = 3;
    // The job captures copies, because bytes is moved away below. The decoded picture is dropped;
    // only whether decoding throws matters here.
    engine::Job<void> check([bytes, name] { engine::Picture::Decode(bytes, name); });
    for (int frame = 0; frame < DECODING_FRAMES; ++frame) {
        co_await engine::NextFrame();
    }
    // Comes before DecodeLater: if Take throws, no texture is made and the catch in Decode turns
    // the exception into the request's error.
    check.Take();
    co_return engine::Texture::DecodeLater(std::move(bytes), name);
}

}  // namespace

// An answer together with the asset that was made of it.
struct WebAssetRequest::Outcome {
    FinishedRequest finished;
    // At most one of the three assets is filled, the one that matches contentType; for Default
    // none is.
    engine::Texture texture;
    std::shared_ptr<engine::Bundle> bundle;
    engine::AudioClip clip;
    bool replacesCache = false;  // A fresh answer, to be stored once the callbacks have had it.
    // Set for a failed read as well as a good one, since RunSteps skips the error steps for a
    // failure of the cached copy.
    bool fromCache = false;

    bool Succeeded() const { return finished.Succeeded(); }
};

engine::Owner WebAssetRequest::Host() {
    // The loader owns the routines that carry requests out, not the caller, so a request does not
    // depend on the life of whoever asked for it.
    return &*WebAssetLoader::Instance();
}

engine::RoutineHandle WebAssetRequest::Run() {
    if (!routine) {
        // An empty handle is put in place first, so a Run called from an OnStart callback finds
        // routine set and does not send the request twice.
        routine.emplace();
        routine = engine::StartRoutine(Host(), Perform(shared_from_this()));
    }
    return *routine;
}

engine::Routine WebAssetRequest::Start() {
    return Await(shared_from_this());
}

engine::Routine WebAssetRequest::Await(std::shared_ptr<WebAssetRequest> request) {
    co_await request->Run();
}

// Static with a shared_ptr parameter, so that the coroutine itself keeps the request alive after
// CompleteRequest has made the loader forget it. The members awaited from here use a plain this
// and rely on that.
engine::Routine WebAssetRequest::Perform(std::shared_ptr<WebAssetRequest> request) {
    request->active = true;
    request->RaiseOnStart();
    Outcome outcome = co_await request->Fetch();
    request->CompleteRequest(outcome);
    // Must precede the move of outcome into RunSteps, as the body is still needed. A step can
    // therefore already read the new copy.
    if (outcome.replacesCache) {
        request->SaveToCache(outcome.finished);
    }
    co_await request->RunSteps(std::move(outcome));
}

engine::Task<WebAssetRequest::Outcome> WebAssetRequest::Fetch() {
    if (contentType == WebAssetContentType::AssetBundle) {
        cacheStrategy = CachingStrategy::None;
        return FetchBundle();
    }
    // Without a path there is nothing to read or write, so whatever strategy was chosen becomes a
    // plain download.
    if (cachePath.empty()) {
        cacheStrategy = CachingStrategy::None;
    }
    switch (cacheStrategy) {
        case CachingStrategy::LocalFirst:
            return FetchLocalFirst();
        case CachingStrategy::RemoteFirst:
            return FetchRemoteFirst();
        case CachingStrategy::NewerFirst:
            // Without a stored copy there is no time to compare with, so the HEAD request is
            // spared.
            return engine::Files::Exists(cachePath) ? FetchNewerFirst() : FetchRemoteFirst();
        case CachingStrategy::None:
            break;
    }
    return DownloadImplementation();
}

engine::Task<WebAssetRequest::Outcome> WebAssetRequest::FetchBundle() {
    auto kept = engine::BundleCache::Load(URL(), version, crc);
    if (!kept) {
        co_return co_await DownloadImplementation();
    }
    // A kept bundle needs no exchange to wait for. Without this frame the callbacks could run
    // before Run has returned to its caller.
    co_await engine::NextFrame();
    co_return Outcome{.finished = {.url = URL()}, .bundle = std::move(kept)};
}

engine::Task<WebAssetRequest::Outcome> WebAssetRequest::FetchLocalFirst() {
    Outcome cached = co_await RequestFromCache();
    if (cached.Succeeded()) {
        co_return cached;
    }
    // Subscribed only once the cache has failed, so a cached copy is never written back to itself.
    // It runs after the OnSuccess callbacks added earlier, and only if the download also decodes.
    OnSuccess(Host(), [this](const FinishedRequest& finished) { SaveToCache(finished); });
    co_return co_await DownloadImplementation();
}

// Ends in one of three ways: a fresh answer, marked for storing; the cached copy, when the server
// fails; or a failure. If a copy exists but cannot be used, that failure is the cache's and has
// fromCache set; if there is no copy, it is the server's and the error steps run.
engine::Task<WebAssetRequest::Outcome> WebAssetRequest::FetchRemoteFirst() {
    Outcome fresh = co_await RequestFromRemote(HttpMethod::Get);
    if (!fresh.Succeeded()) {
        Outcome cached = co_await RequestFromCache();
        // Without a copy to fall back on, the failure to tell is the server's.
        co_return cached.Succeeded() || engine::Files::Exists(cachePath) ? cached : fresh;
    }
    fresh.replacesCache = true;
    co_return fresh;
}

engine::Task<WebAssetRequest::Outcome> WebAssetRequest::FetchNewerFirst() {
    const Outcome head = co_await RequestFromRemote(HttpMethod::Head);
    if (!head.Succeeded()) {
        co_return co_await RequestFromCache();
    }
    // CompareWithLocal gives only RemoteFirst or LocalFirst, so the second Fetch cannot come back
    // here. Under LocalFirst a copy that turns out damaged is still replaced by a download.
    cacheStrategy = CompareWithLocal(head.finished);
    co_return co_await Fetch();
}

CachingStrategy WebAssetRequest::CompareWithLocal(const FinishedRequest& head) const {
    const auto modified = engine::DateTime::Parse(head.Header("Last-Modified").value_or(""));
    const auto stored = engine::Files::WriteTime(cachePath);
    // Only a copy strictly older than the server's is fetched again: stored at 10:00 and modified
    // at 12:00 gives RemoteFirst, equal times give LocalFirst. If either time is unknown, the copy
    // is kept in use.
    return modified && stored && *stored < *modified ? CachingStrategy::RemoteFirst : CachingStrategy::LocalFirst;
}

engine::Task<WebAssetRequest::Outcome> WebAssetRequest::DownloadImplementation() {
    engine::HttpRequest exchange{
        .url = URL(), .headers = headers, .timeoutSeconds = static_cast<float>(requestTimeout)};
    // Bundles, pictures and sounds are always fetched with a plain GET.
    if (contentType == WebAssetContentType::Default) {
        exchange.method = method;
        if (method == HttpMethod::Post && postBodyType == PostBodyType::Form) {
            // The form and the body are moved out, not copied, so they can be sent only once. That
            // suffices because Run starts Perform only while routine is unset.
            exchange.form = std::move(formSections);
        } else if (method == HttpMethod::Post || method == HttpMethod::Put) {
            exchange.body = std::move(body);
        }
    }
    return ExecuteRequest(std::move(exchange));
}

engine::Task<WebAssetRequest::Outcome> WebAssetRequest::ExecuteRequest(engine::HttpRequest exchange) const {
    // Read before exchange is moved. An answer to HEAD has no body, so decoding it as a picture or
    // sound would turn a good answer into a failure.
    const bool hasBody = exchange.method != HttpMethod::Head;
    exchange.answer = AnswerKind();
    FinishedRequest finished = co_await engine::Http::Fetch(std::move(exchange));
    if (!hasBody) {
        co_return Outcome{std::move(finished)};
    }
    co_return co_await Decode(std::move(finished));
}

engine::HttpAnswer WebAssetRequest::AnswerKind() const {
    if (holds) {
        return *holds;
    }
    switch (contentType) {
        case WebAssetContentType::AssetBundle:
            return engine::HttpAnswer::Bundle;
        case WebAssetContentType::AudioClip:
            return engine::HttpAnswer::Sound;
        case WebAssetContentType::Texture:
            return engine::HttpAnswer::Picture;
        case WebAssetContentType::Default:
            break;
    }
    return engine::HttpAnswer::Document;
}

engine::Task<WebAssetRequest::Outcome> WebAssetRequest::RequestFromRemote(HttpMethod remoteMethod) {
    DebugLog::LogFormat("WebAssetRequest.RequestFromRemote #{0} cachePath: \"{1}\"", id, cachePath);
    // Taken from the same counter as the request ids, so these leave gaps: if request 7 fails
    // remotely as 8 and then reads the cache as 9, the next request made is 10. Failures here are
    // logged under this number, not under id.
    const std::uint32_t readId = ids++;
    Outcome outcome = co_await ExecuteRequest(
        {.url = URL(), .method = remoteMethod, .timeoutSeconds = static_cast<float>(requestTimeout)});
    if (!outcome.Succeeded()) {
        DebugLog::LogErrorFormat("WebAssetLoader.CompleteRequest: #{0} ({1}) error: \"{2}\"", readId, url,
                                 outcome.finished.error);
    }
    co_return outcome;
}

engine::Task<WebAssetRequest::Outcome> WebAssetRequest::RequestFromCache() {
    DebugLog::LogFormat("WebAssetRequest.RequestFromCache #{0} cachePath: \"{1}\"", id, cachePath);
    const std::uint32_t readId = ids++;
    // Decoding belongs to the read, so a file that can be read but holds a damaged asset counts as
    // a failed copy too.
    Outcome outcome = co_await Decode(co_await engine::Http::ReadFile(cachePath));
    outcome.fromCache = true;
    if (outcome.Succeeded()) {
        co_return outcome;
    }
    // No copy yet is the usual case on a first start; only a copy that cannot be used is worth a warning.
    if (engine::Files::Exists(cachePath)) {
        DebugLog::LogWarningFormat("WebAssetRequest.CompleteRequest #{0} ({1}) cache @\"{2}\" error: {3}", readId,
                                   URL(), cachePath, outcome.finished.error);
    } else {
        DebugLog::LogFormat("WebAssetRequest.RequestFromCache #{0} ({1}): no copy yet @\"{2}\"", readId, URL(),
                            cachePath);
    }
    co_return outcome;
}

void WebAssetRequest::SaveToCache(const FinishedRequest& finished) const {
    if (engine::IsBlank(engine::Files::FolderOf(cachePath))) {
        engine::LogError("WebAssetLoader.SaveToCache Error: Caching path directory is null or empty!");
        return;
    }
    // Stores the body as it was received, not the decoded asset, so that RequestFromCache can pass
    // it through the same Decode.
    URLManager::BytesToFile(finished.body, cachePath);
}

engine::Task<WebAssetRequest::Outcome> WebAssetRequest::Decode(FinishedRequest finished) const {
    Outcome outcome{std::move(finished)};
    if (!outcome.Succeeded()) {
        co_return outcome;
    }
    const std::string& bytes = outcome.finished.body;
    // An exception becomes the error text of the answer, which makes the Outcome a failed one.
    // Default content passes through unchanged.
    try {
        if (contentType == WebAssetContentType::Texture) {
            outcome.texture = co_await CheckedTexture(bytes, url);
        } else if (contentType == WebAssetContentType::AssetBundle) {
            outcome.bundle = engine::BundleCache::Store(URL(), version, bytes, crc);
        } else if (contentType == WebAssetContentType::AudioClip) {
            outcome.clip = engine::AudioClip::FromBytes(bytes, URLManager::GetFileNameFromUrl(url));
        }
    } catch (const std::exception& damage) {
        outcome.finished.error = damage.what();
    }
    co_return outcome;
}

void WebAssetRequest::CompleteRequest(const Outcome& outcome) {
    const FinishedRequest& finished = outcome.finished;
    // Forgotten first: a callback that asks again would otherwise join a request that has nothing more to tell.
    WebAssetLoader::Instance()->Forget(*this);

    RaiseOnRequestCompleted(finished);
    if (outcome.Succeeded()) {
        DebugLog::LogFormat("WebAssetLoader.CompleteRequest: #{0} ({1}) completed {2} bytes received", id, url,
                            finished.body.size());
        RaiseOnRequestSuccess(finished);
        RaiseSuccessEvents(outcome);
    } else {
        DebugLog::LogErrorFormat("WebAssetLoader.CompleteRequest: #{0} ({1}) error: \"{2}\"", id, url, finished.error);
        RaiseOnError(finished);
    }
    RaiseOnCompleted();
    // Lowered after the last callback, so Active still holds inside all of them but no longer
    // while the steps run.
    active = false;
}

void WebAssetRequest::RaiseSuccessEvents(const Outcome& outcome) const {
    RaiseOnSuccess(outcome.finished);
    if (method == HttpMethod::Head) {
        return;
    }
    // A bundle taken from BundleCache comes without a body, so bundles raise no bytes, whether
    // kept or downloaded.
    if (contentType != WebAssetContentType::AssetBundle) {
        ActionOnBytesReceived.Raise(outcome.finished.body);
    }
    switch (contentType) {
        case WebAssetContentType::Default:
            return ActionOnTextReceived.Raise(outcome.finished.body);
        case WebAssetContentType::Texture:
            return ActionOnTextureReceived.Raise(outcome.texture);
        case WebAssetContentType::AssetBundle:
            return ActionOnAssetBundleReceived.Raise(outcome.bundle);
        case WebAssetContentType::AudioClip:
            return ActionOnAudioClipReceived.Raise(outcome.clip);
    }
}

// Each step is a routine of its own, so one that throws or loses its owner does not end the others.
engine::Routine WebAssetRequest::RunSteps(Outcome outcome) {
    if (outcome.Succeeded()) {
        for (auto& [owner, makeStep] : afterSuccess) {
            // Stays an empty handle when the owner is gone or makeStep throws, and the loop goes
            // on to the next step. Guarded is needed because makeStep runs here, outside the
            // routine it makes.
            engine::RoutineHandle step;
            if (owner.IsAlive()) {
                engine::Guarded([&] { step = engine::StartRoutine(owner, makeStep(outcome.finished)); });
            }
            co_await step;
        }
    } else if (!outcome.fromCache) {
        // These routines were made in advance and are moved out, so each can run only once.
        for (auto& [owner, step] : afterError) {
            co_await engine::StartRoutine(owner, std::move(step));
        }
    }
}

}  // namespace core
