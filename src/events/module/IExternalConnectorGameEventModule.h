#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class Bundle;
class Sprite;
}  // namespace engine

namespace events {

struct GetSpineAnimationResponse;
struct TaskData;

// Quantities by item id, each id once, in the order of paying.
using RewardMap = std::vector<std::pair<std::string, int>>;

// All that the module asks of its host. Calls and callbacks belong to the main thread; a callback is called once, and
// may be called before the operation returns.
class IExternalConnectorGameEventModule {
public:
    using TextCallback = std::function<void(const std::string&)>;                        // Empty after a failure.
    using BundleCallback = std::function<void(const std::shared_ptr<engine::Bundle>&)>;  // Null after a failure.

    virtual ~IExternalConnectorGameEventModule() = default;

    virtual engine::Sprite GetSpriteForItem(const std::string& itemId) = 0;
    virtual std::optional<GetSpineAnimationResponse> GetSpineAnimationForItem(const std::string& itemId) = 0;
    virtual void DownloadJsonFromWeb(const std::string& url, TextCallback callback) = 0;
    virtual void DownloadAssetBundle(const std::string& url, int version, BundleCallback callback) = 0;
    // The payment id names one stage of one task for good. The host pays each id once: the module marks the stage as
    // taken only after this returns, and a power loss may come in between, so the host keeps the id with the payment
    // and hands it back through IGameEventModule::ConfirmRewarded. When this throws, the stage stays open.
    virtual void Rewarding(const RewardMap& rewards, const std::string& paymentId) = 0;
    virtual void PlayAudio(const engine::AudioClip& clip) = 0;
    // An empty clip asks for the host's own music again.
    virtual void PlayMusic(const engine::AudioClip& clip) = 0;
    // The host is expected to create the event's button here.
    virtual void OnEventBegin(const std::string& eventId, const TaskData& task) = 0;
    virtual void OnEventEnd(const std::string& eventId) = 0;
    virtual void OnUpdateEventButtonState(bool hasNewCompletedState, bool hasUnViewed) = 0;
};

using Connector = IExternalConnectorGameEventModule;

}  // namespace events
