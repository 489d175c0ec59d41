#pragma once

#include "ads/providers/AdUnit.h"
#include "engine/async/MainThread.h"
#include "platform/IAdNetwork.h"

namespace ads {

// Wraps a handler for the advert network, which calls from its own thread. The handler runs on the main one, in the
// next frame and only while its object lives.
template <class T, class... Arguments>
std::function<void(Arguments...)> OnMainThread(T* object, void (T::*handler)(Arguments...)) {
    return [owner = engine::Owner(object), object, handler](Arguments... arguments) {
        engine::MainThread::Post(owner, [=] { (object->*handler)(arguments...); });
    };
}

// What the network's two units share. A loaded advert is held until it has been shown, so one that came too late for
// its request serves the next.
class NetworkUnit : public LimitedRetryAdUnit {
public:
    void InstantShowAd() override;
    void LoadAd() override;

protected:
    NetworkUnit(std::string key, platform::AdFormat format) : LimitedRetryAdUnit(std::move(key)), format(format) {}

    virtual void OnClosed() = 0;
    virtual void OnFailed(std::optional<platform::AdError> error) = 0;

    // Throws when nothing has been loaded.
    platform::ILoadedAd& HeldAd() const;
    void EndShow(bool watched);

private:
    void OnLoad(std::shared_ptr<platform::ILoadedAd> loaded, std::optional<platform::AdError> error);
    void RegisterEventHandlers();
    void ReportLoad(bool ready);
    void DropAd();

    platform::AdFormat format;
    std::shared_ptr<platform::ILoadedAd> ad;
    bool showsWhenLoaded = false;
};

// It counts as watched however it ends, even when it fails to show.
class InterstitialUnit final : public NetworkUnit {
public:
    explicit InterstitialUnit(std::string key) : NetworkUnit(std::move(key), platform::AdFormat::Interstitial) {}

    AdType Type() const override { return AdType::Interstitial; }
    void ShowAd() override { HeldAd().Show({}); }

private:
    void OnClosed() override { EndShow(true); }
    void OnFailed(std::optional<platform::AdError> error) override;
};

// It counts as watched when the network grants the reward, which it may do just after the advert has closed.
class RewardedUnit final : public NetworkUnit {
public:
    explicit RewardedUnit(std::string key) : NetworkUnit(std::move(key), platform::AdFormat::Rewarded) {}

    AdType Type() const override { return AdType::Rewarded; }
    void ShowAd() override;

private:
    void OnGetReward(platform::AdReward reward);
    void OnClosed() override;
    void OnFailed(std::optional<platform::AdError> error) override;
    void RecheckFullScreenContentClosedAfterTime();

    bool _rewardWasGranted = false;
};

}  // namespace ads
