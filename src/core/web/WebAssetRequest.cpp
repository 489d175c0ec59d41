#include "core/web/WebAssetRequest.h"

#include "core/logging/DebugLog.h"
#include "engine/data/Strings.h"

// Setting a request up. WebAssetRequestRun.cpp carries it out.
namespace core {
namespace {

constexpr std::string_view BODY_REFUSED = "WebAssetRequest.Body non-critical error: can't change body of sent request.";

engine::Url ParseAddress(const std::string& url) {
    if (engine::IsBlank(url)) {
        throw std::invalid_argument("WebAssetLoader new request error: url parameter shouldn't be empty");
    }
    const auto parsed = engine::Url::Parse(url);
    if (!parsed) {
        throw std::invalid_argument("WebAssetLoader new request error: \"" + url + "\" is no absolute address");
    }
    return *parsed;
}

}  // namespace

WebAssetRequest::WebAssetRequest(std::string url, HttpMethod method)
    : url(std::move(url)), uri(ParseAddress(this->url)), method(method) {}

WebAssetRequest::~WebAssetRequest() = default;

bool WebAssetRequest::RefusesChange(std::string_view message) const {
    if (active) {
        DebugLog::LogError(message);
    }
    return active;
}

WebAssetRequest& WebAssetRequest::Body(std::string text) {
    if (!RefusesChange(BODY_REFUSED)) {
        body = std::move(text);
        postBodyType = PostBodyType::String;
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::Body(std::vector<FormSection> sections) {
    if (!RefusesChange(BODY_REFUSED)) {
        formSections = std::move(sections);
        postBodyType = PostBodyType::Form;
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::SetMethod(HttpMethod value) {
    if (!RefusesChange("WebAssetRequest.SetMethod non-critical error: can't change method of sent request.")) {
        method = value;
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::SetHeader(std::string name, std::string value) {
    if (!RefusesChange("WebAssetRequest.SetHeader non-critical error: can't change headers of sent request.")) {
        headers.push_back({std::move(name), std::move(value)});
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::Timeout(int seconds) {
    if (seconds != requestTimeout &&
        !RefusesChange("WebAssetRequest.Timeout non-critical error: can't change timeout for sent request.")) {
        requestTimeout = seconds;
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::Version(std::uint32_t bundleVersion, std::uint32_t bundleCrc) {
    if (!RefusesChange(
            "WebAssetRequest.Version non-critical error: can't set asset bundle crc & version for sent request.")) {
        version = bundleVersion;
        crc = bundleCrc;
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::AssetType(WebAssetContentType type) {
    if (!RefusesChange("WebAssetRequest.ContentType non-critical error: can't change asset type for sent request.")) {
        contentType = type;
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::AudioClipType(int type) {
    if (!RefusesChange(
            "WebAssetRequest.AudioClipType non-critical error: can't change audio clip type for sent request.")) {
        audioType = type;
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::Caching(CachingStrategy strategy, CachePathFunction pathOf) {
    if (!RefusesChange("WebAssetRequest.Caching non-critical error: can't caching strategy for sent request.")) {
        cacheStrategy = strategy;
        cachePathGenerator = std::move(pathOf);
        cachePath = strategy == CachingStrategy::None ? "" : cachePathGenerator(URL());
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::Holds(engine::HttpAnswer kind) {
    if (!RefusesChange("WebAssetRequest.Holds non-critical error: can't change what a sent request holds.")) {
        holds = kind;
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::OnStart(engine::Owner owner, Callback<> callback) {
    if (active) {
        engine::Guarded(callback);
    } else {
        ActionOnStart.Subscribe(std::move(owner), std::move(callback));
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::OnSuccess(engine::Owner owner, Callback<const FinishedRequest&> callback) {
    ActionOnSuccess.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::OnBytesReceived(engine::Owner owner, Callback<const std::string&> callback) {
    ActionOnBytesReceived.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::OnTextReceived(engine::Owner owner, Callback<const std::string&> callback) {
    ActionOnTextReceived.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::OnTextureReceived(engine::Owner owner, Callback<const engine::Texture&> callback) {
    ActionOnTextureReceived.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::OnAssetBundleReceived(engine::Owner owner,
                                                        Callback<const std::shared_ptr<engine::Bundle>&> callback) {
    ActionOnAssetBundleReceived.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::OnAudioClipReceived(engine::Owner owner,
                                                      Callback<const engine::AudioClip&> callback) {
    ActionOnAudioClipReceived.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::OnError(engine::Owner owner, Callback<const FinishedRequest&> callback) {
    ActionOnRequestError.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::OnCompleted(engine::Owner owner, Callback<> callback) {
    ActionOnCompleted.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::OnRequestCompleted_Inner(engine::Owner owner,
                                                           Callback<const FinishedRequest&> callback) {
    ActionOnRequestCompleted_Inner.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::OnRequestSuccess_Inner(engine::Owner owner,
                                                         Callback<const FinishedRequest&> callback) {
    ActionOnRequestSuccess_Inner.Subscribe(std::move(owner), std::move(callback));
    return *this;
}

WebAssetRequest& WebAssetRequest::AfterSuccess(engine::Owner owner, SuccessStep step) {
    afterSuccess.push_back({std::move(owner), std::move(step)});
    return *this;
}

WebAssetRequest& WebAssetRequest::AfterSuccess_Inner(const engine::Owner& owner, std::vector<SuccessStep> steps) {
    for (SuccessStep& step : steps) {
        AfterSuccess(owner, std::move(step));
    }
    return *this;
}

WebAssetRequest& WebAssetRequest::AfterError(engine::Owner owner, engine::Routine step) {
    afterError.push_back({std::move(owner), std::move(step)});
    return *this;
}

}  // namespace core
