#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded };
enum class AdContentRating { G, PG, T, MA };

struct AdRequestConfiguration {
    AdContentRating maxRating = AdContentRating::G;
    bool childDirected = true;

    bool operator==(const AdRequestConfiguration&) const = default;
};

struct AdError {
    static constexpr int NETWORK = 2;
    static constexpr int NO_FILL = 3;

    int code = 0;
    std::string message;
};

struct AdReward {
    double amount = 0;
    std::string type;
};

// A full-screen advert that can be shown once.
class ILoadedAd {
public:
    virtual ~ILoadedAd() = default;

    virtual bool CanShow() const = 0;
    // Exactly one of the two is called after Show.
    virtual void Listen(std::function<void()> onClosed, std::function<void(std::optional<AdError>)> onFailed) = 0;
    // A reward that was earned comes before the close, or at most half a second after it.
    virtual void Show(std::function<void(AdReward)> onReward) = 0;
    virtual void Destroy() = 0;
};

// The advert network. It is called on the main thread, and every callback, an advert's too, comes on one of its own.
class IAdNetwork {
public:
    using LoadCallback = std::function<void(std::shared_ptr<ILoadedAd>, std::optional<AdError>)>;

    virtual ~IAdNetwork() = default;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> onStarted) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) = 0;
};

}  // namespace platform
