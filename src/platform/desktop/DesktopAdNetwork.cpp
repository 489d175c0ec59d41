/*
 * Plays an advert network whose outcome is chosen for each format. Unless the format stalls, Load
 * waits and then hands over an error or a LoadedSample, whose Show opens a SampleAdvert and turns
 * that view's events into the caller's callbacks. The callbacks run on a short-lived thread while
 * the calling thread waits in join, so a callback must not wait for the main thread, or both would
 * hang. Listen has to come before Show, or the close or failure is lost.
 */
#include "platform/desktop/DesktopAdNetwork.h"

#include <thread>

#include "engine/async/Routine.h"
#include "platform/DeviceLog.h"
#include "platform/desktop/SampleAdvert.h"

namespace platform {
namespace {

using Behaviour = DesktopAdNetwork::Behaviour;
using engine::Json;

constexpr float LOAD_SECONDS = 0.5F;
// Indexed by the value of AdContentRating, so the order must match the enum: T is 2 and gives "T".
constexpr const char* RATING_NAMES[] = {"G", "PG", "T", "MA"};

// The frame waits for the thread, so that scripted play stays repeatable.
template <class Callback, class... Arguments>
void CallFromOwnThread(const Callback& callback, Arguments... arguments) {
    // An empty std::function would throw inside the new thread, and an exception that leaves a
    // thread ends the program.
    if (callback) {
        std::thread(callback, std::move(arguments)...).join();
    }
}

Json Describe(AdFormat format) {
    return Json().Set("format", format == AdFormat::Rewarded ? "rewarded" : "interstitial");
}

std::optional<AdError> LoadErrorOf(Behaviour behaviour) {
    switch (behaviour) {
        case Behaviour::NoFill:
            return AdError{AdError::NO_FILL, "No fill."};
        case Behaviour::Offline:
            return AdError{AdError::NETWORK, "No connection."};
        // FailToShow lands here too: its load succeeds, and the error comes only from Show.
        default:
            return std::nullopt;
    }
}

class LoadedSample final : public ILoadedAd, public engine::Object {
public:
    // A late reward is timed by the network, which outlives the advert.
    LoadedSample(AdFormat format, bool broken, engine::Owner network, std::optional<float> rewardAfterClose)
        : format(format), broken(broken), network(std::move(network)), rewardAfterClose(rewardAfterClose) {}

    bool CanShow() const override { return !spent; }

    void Listen(std::function<void()> closed, std::function<void(std::optional<AdError>)> failed) override {
        onClosed = std::move(closed);
        onFailed = std::move(failed);
    }

    void Show(std::function<void(AdReward)> onReward) override {
        DeviceLog::Write("advert.show", Describe(format));
        // The exchange marks the advert as spent even when it is broken, so CanShow is false from
        // here on and a second Show reports a failure instead of opening another view.
        if (std::exchange(spent, true) || broken) {
            CallFromOwnThread(onFailed, AdError{.message = "The advert cannot be shown."});
            return;
        }
        if (rewardAfterClose) {
            CloseAndRewardLater(std::move(onReward), *rewardAfterClose);
            return;
        }
        view = SampleAdvert::Open();
        view->onWatched.Subscribe(this, [onReward] { CallFromOwnThread(onReward, AdReward{1, "prize"}); });
        view->onClosed.Subscribe(this, [this] { CallFromOwnThread(onClosed); });
    }

    void Destroy() override {
        // Set even if nothing was shown, so that a destroyed advert cannot be opened later.
        spent = true;
        if (view) {
            view->GetNode().Destroy();
        }
    }

private:
    // On the next frame, as a player's close would come.
    void CloseAndRewardLater(std::function<void(AdReward)> onReward, float seconds) {
        // Both lambdas hold copies and never touch this, since the caller may let the advert go as
        // soon as it hears of the close.
        engine::CallAfter(network, 0, [network = network, closed = onClosed, onReward = std::move(onReward), seconds] {
            CallFromOwnThread(closed);
            engine::CallAfter(network, seconds, [onReward] { CallFromOwnThread(onReward, AdReward{1, "prize"}); });
        });
    }

    AdFormat format;
    bool broken;
    engine::Owner network;
    std::optional<float> rewardAfterClose;
    bool spent = false;
    engine::Ref<SampleAdvert> view;
    std::function<void()> onClosed;
    std::function<void(std::optional<AdError>)> onFailed;
};

}  // namespace

void DesktopAdNetwork::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    DeviceLog::Write("advert.configure", Json()
                                             .Set("rating", RATING_NAMES[static_cast<int>(configuration.maxRating)])
                                             .Set("childDirected", configuration.childDirected));
}

void DesktopAdNetwork::Initialize(std::function<void()> onStarted) {
    DeviceLog::Write("advert.initialize");
    CallFromOwnThread(onStarted);
}

void DesktopAdNetwork::Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) {
    DeviceLog::Write("advert.load", Describe(format).Set("unit", unitId));
    // A format that was never set gets a new entry with the value 0, which is Serve.
    const Behaviour behaviour = behaviours[format];
    if (behaviour == Behaviour::Stall) {
        return;
    }
    // Only an advert that shows can close, so a load that fails or an advert that cannot be shown leaves it be.
    const bool shows = format == AdFormat::Rewarded && behaviour == Behaviour::Serve;
    // The delay is used up by the load, not by Show: after SetRewardAfterClose(0.3F), the first of
    // two served rewarded loads takes 0.3 and the second gets nullopt.
    const std::optional<float> lateReward = shows ? std::exchange(rewardAfterClose, std::nullopt) : std::nullopt;
    // The behaviour is captured at the call, so a change during the half second counts only for
    // later loads.
    engine::CallAfter(this, LOAD_SECONDS, [this, format, behaviour, lateReward, onLoaded] {
        const auto error = LoadErrorOf(behaviour);
        const auto ad = error ? nullptr
                              : std::make_shared<LoadedSample>(format, behaviour == Behaviour::FailToShow,
                                                               engine::Owner(this), lateReward);
        CallFromOwnThread(onLoaded, ad, error);
    });
}

}  // namespace platform
