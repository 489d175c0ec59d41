#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/web/WebTypes.h"
#include "engine/async/Event.h"
#include "engine/async/Routine.h"
#include "engine/net/Url.h"

namespace engine {
class AudioClip;
class Bundle;
class Texture;
}  // namespace engine

namespace core {

// One request of the WebAssetLoader, set up by chained calls and then run:
//
//     co_await WebAssetLoader::Get(url)
//         .Timeout(5)
//         .Caching(CachingStrategy::RemoteFirst, URLManager::GetCacheLocationFromUrl)
//         .OnTextReceived(this, [this](const std::string& text) { Parse(text); })
//         .OnError(this, [](const FinishedRequest& failed) { DebugLog::LogError(failed.error); })
//         .Start();
//
// The loader keeps the request until it has completed; do not keep the reference. Callbacks and steps run in the order
// of adding, each only while its owner lives; from inside them the same address gives a new request. One that throws
// is logged, and the rest still run. A picture, bundle or sound that cannot be decoded counts as a failed request.
class WebAssetRequest : public std::enable_shared_from_this<WebAssetRequest> {
public:
    template <class... Arguments>
    using Callback = std::function<void(Arguments...)>;
    // Makes a routine to run after a success. It must not be a coroutine itself: let it return a member routine.
    using SuccessStep = std::function<engine::Routine(const FinishedRequest&)>;
    // Gives an empty path for an address that must not be cached.
    using CachePathFunction = std::function<std::string(const std::string& url)>;

    // Throws std::invalid_argument for an address that is blank or not absolute.
    WebAssetRequest(std::string url, HttpMethod method);
    ~WebAssetRequest();

    const std::string& URL() const { return uri.ToString(); }
    std::uint32_t Id() const { return id; }
    // From Run until completion.
    bool Active() const { return active; }
    CachingStrategy CacheStrategy() const { return cacheStrategy; }
    const CachePathFunction& CachePathGenerator() const { return cachePathGenerator; }

    // Once the request is active these only log an error.
    WebAssetRequest& Body(std::string text);
    WebAssetRequest& Body(std::vector<FormSection> sections);
    WebAssetRequest& SetMethod(HttpMethod value);
    WebAssetRequest& SetHeader(std::string name, std::string value);
    WebAssetRequest& Timeout(int seconds);
    WebAssetRequest& Version(std::uint32_t bundleVersion, std::uint32_t bundleCrc = 0);
    WebAssetRequest& AssetType(WebAssetContentType type);
    // Only a note for the caller: a sound's format is recognised from its bytes.
    WebAssetRequest& AudioClipType(int type);
    // Bundles ignore this: they are cached by their Version.
    WebAssetRequest& Caching(CachingStrategy strategy, CachePathFunction pathOf);
    // What the answer holds, which bounds how large it may be. Unless this says otherwise, the content type tells:
    // Default bytes are a document.
    WebAssetRequest& Holds(engine::HttpAnswer kind);

    // Runs at once when the request is active already.
    WebAssetRequest& OnStart(engine::Owner owner, Callback<> callback);
    WebAssetRequest& OnSuccess(engine::Owner owner, Callback<const FinishedRequest&> callback);
    WebAssetRequest& OnBytesReceived(engine::Owner owner, Callback<const std::string&> callback);
    WebAssetRequest& OnTextReceived(engine::Owner owner, Callback<const std::string&> callback);
    WebAssetRequest& OnTextureReceived(engine::Owner owner, Callback<const engine::Texture&> callback);
    WebAssetRequest& OnAssetBundleReceived(engine::Owner owner,
                                           Callback<const std::shared_ptr<engine::Bundle>&> callback);
    WebAssetRequest& OnAudioClipReceived(engine::Owner owner, Callback<const engine::AudioClip&> callback);
    WebAssetRequest& OnError(engine::Owner owner, Callback<const FinishedRequest&> callback);
    // After success and after failure.
    WebAssetRequest& OnCompleted(engine::Owner owner, Callback<> callback);
    // These two come before all the others: on every ending, and on success.
    WebAssetRequest& OnRequestCompleted_Inner(engine::Owner owner, Callback<const FinishedRequest&> callback);
    WebAssetRequest& OnRequestSuccess_Inner(engine::Owner owner, Callback<const FinishedRequest&> callback);

    // Steps run after the callbacks, one after the other. The finished request lasts until all have ended.
    WebAssetRequest& AfterSuccess(engine::Owner owner, SuccessStep step);
    WebAssetRequest& AfterSuccess_Inner(const engine::Owner& owner, std::vector<SuccessStep> steps);
    // Not run under RemoteFirst and NewerFirst, where a failure is that of the cached copy.
    WebAssetRequest& AfterError(engine::Owner owner, engine::Routine step);

    // Sends the request, or joins it when it is active. The handle runs until the steps have ended.
    engine::RoutineHandle Run();
    // The same as a routine to await. The request goes on should the waiting routine end.
    engine::Routine Start();

private:
    friend class WebAssetRequestBatch;

    enum class PostBodyType : std::uint8_t { String, Form };
    struct Outcome;
    template <class T>
    struct Owned {
        engine::Owner owner;
        T step;
    };

    static engine::Owner Host();
    static engine::Routine Perform(std::shared_ptr<WebAssetRequest> request);
    static engine::Routine Await(std::shared_ptr<WebAssetRequest> request);

    bool RefusesChange(std::string_view message) const;
    engine::Task<Outcome> Fetch();
    engine::Task<Outcome> FetchBundle();
    engine::Task<Outcome> FetchLocalFirst();
    engine::Task<Outcome> FetchRemoteFirst();
    engine::Task<Outcome> FetchNewerFirst();
    engine::Task<Outcome> DownloadImplementation();
    engine::Task<Outcome> ExecuteRequest(engine::HttpRequest exchange) const;
    engine::HttpAnswer AnswerKind() const;
    engine::Task<Outcome> RequestFromRemote(HttpMethod remoteMethod);
    engine::Task<Outcome> RequestFromCache();
    CachingStrategy CompareWithLocal(const FinishedRequest& head) const;
    void SaveToCache(const FinishedRequest& finished) const;
    engine::Task<Outcome> Decode(FinishedRequest finished) const;
    void CompleteRequest(const Outcome& outcome);
    void RaiseOnStart() const { ActionOnStart.Raise(); }
    void RaiseOnRequestCompleted(const FinishedRequest& result) const { ActionOnRequestCompleted_Inner.Raise(result); }
    void RaiseOnRequestSuccess(const FinishedRequest& result) const { ActionOnRequestSuccess_Inner.Raise(result); }
    void RaiseOnSuccess(const FinishedRequest& result) const { ActionOnSuccess.Raise(result); }
    void RaiseOnError(const FinishedRequest& result) const { ActionOnRequestError.Raise(result); }
    void RaiseOnCompleted() const { ActionOnCompleted.Raise(); }
    void RaiseSuccessEvents(const Outcome& outcome) const;
    engine::Routine RunSteps(Outcome outcome);

    static inline std::uint32_t ids = 0;

    std::uint32_t id = ids++;
    std::string url;
    engine::Url uri;
    HttpMethod method;
    PostBodyType postBodyType = PostBodyType::String;
    std::vector<engine::HttpHeader> headers;
    std::string body;
    std::vector<FormSection> formSections;
    int requestTimeout = 0;
    CachingStrategy cacheStrategy = CachingStrategy::None;
    CachePathFunction cachePathGenerator;
    std::string cachePath;
    WebAssetContentType contentType = WebAssetContentType::Default;
    std::optional<engine::HttpAnswer> holds;
    int audioType = 0;
    std::uint32_t crc = 0;
    std::uint32_t version = 0;

    bool active = false;
    std::optional<engine::RoutineHandle> routine;

    std::vector<Owned<engine::Routine>> afterError;
    std::vector<Owned<SuccessStep>> afterSuccess;
    engine::Event<> ActionOnStart;
    engine::Event<const FinishedRequest&> ActionOnSuccess;
    engine::Event<const std::string&> ActionOnBytesReceived;
    engine::Event<const std::string&> ActionOnTextReceived;
    engine::Event<const engine::Texture&> ActionOnTextureReceived;
    engine::Event<const std::shared_ptr<engine::Bundle>&> ActionOnAssetBundleReceived;
    engine::Event<const engine::AudioClip&> ActionOnAudioClipReceived;
    engine::Event<const FinishedRequest&> ActionOnRequestError;
    engine::Event<const FinishedRequest&> ActionOnRequestCompleted_Inner;
    engine::Event<const FinishedRequest&> ActionOnRequestSuccess_Inner;
    engine::Event<> ActionOnCompleted;
};

}  // namespace core
