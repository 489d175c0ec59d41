/*
 * Carries a network advert from load to show to disposal. LoadAd reuses a held advert or asks for
 * a new one, OnLoad stores the answer and reports it, and the close or failure handler finishes
 * through EndShow. Network callbacks arrive through OnMainThread, so the unit's state is touched
 * on the main thread.
 */
#include "ads/providers/NetworkUnits.h"

#include "engine/async/Routine.h"
#include "engine/data/Log.h"
#include "platform/Services.h"

namespace ads {
namespace {

using platform::AdError;

constexpr float LATE_REWARD_SECONDS = 0.5F;

std::string MessageOf(const std::optional<AdError>& error) {
    return error ? error->message : "";
}

}  // namespace

void NetworkUnit::InstantShowAd() {
    showsWhenLoaded = true;
    LoadAd();
}

void NetworkUnit::LoadAd() {
    if (ad && ad->CanShow()) {
        ReportLoad(true);
        return;
    }
    DropAd();
    platform::Services::Get<platform::IAdNetwork>().Load(format, Key, OnMainThread(this, &NetworkUnit::OnLoad));
}

void NetworkUnit::OnLoad(std::shared_ptr<platform::ILoadedAd> loaded, std::optional<AdError> error) {
    if (loaded && !error) {
        DropAd();
        ad = std::move(loaded);
        RegisterEventHandlers();
        ReportLoad(true);
        return;
    }
    // Only a lack of adverts counts towards giving up. A network fault just rests the unit, and
    // other errors leave it available at once.
    if (error && error->code == AdError::NO_FILL) {
        OnNoFillProblem();
    } else if (error && error->code == AdError::NETWORK) {
        OnInternetProblem();
    }
    if (loaded) {
        loaded->Destroy();
    }
    ReportLoad(false);
}

void NetworkUnit::RegisterEventHandlers() {
    ad->Listen(OnMainThread(this, &NetworkUnit::OnClosed), OnMainThread(this, &NetworkUnit::OnFailed));
}

void NetworkUnit::ReportLoad(bool ready) {
    AdLoaded.Raise(*this, ready);
    // The flag is cleared even when the load failed, or a later plain LoadAd would show its advert
    // unasked.
    if (std::exchange(showsWhenLoaded, false) && ready) {
        ShowAd();
    }
}

platform::ILoadedAd& NetworkUnit::HeldAd() const {
    if (!ad) {
        throw std::logic_error("No advert has been loaded");
    }
    return *ad;
}

void NetworkUnit::EndShow(bool watched) {
    // The spent advert goes before the report, so a listener that loads again at once cannot be
    // given it.
    DropAd();
    AdShown.Raise(*this, watched);
}

void NetworkUnit::DropAd() {
    // The member is emptied before Destroy, so each advert is destroyed once and a call with
    // nothing held does nothing.
    if (const auto dropped = std::exchange(ad, nullptr)) {
        dropped->Destroy();
    }
}

void InterstitialUnit::OnFailed(std::optional<AdError> error) {
    engine::Log(MessageOf(error));
    EndShow(true);
}

void RewardedUnit::ShowAd() {
    // Cleared for each show, or a reward from an earlier one would count again.
    _rewardWasGranted = false;
    HeldAd().Show(OnMainThread(this, &RewardedUnit::OnGetReward));
}

void RewardedUnit::OnGetReward(platform::AdReward reward) {
    engine::Log("Reward received: {0} {1}", reward.amount, reward.type);
    _rewardWasGranted = true;
}

void RewardedUnit::OnClosed() {
    // The reward may arrive after the close. One that comes 0.3 seconds later still counts; one
    // after 0.7 seconds finds the show already reported as unwatched.
    engine::CallAfter(this, LATE_REWARD_SECONDS, [this] { RecheckFullScreenContentClosedAfterTime(); });
}

void RewardedUnit::RecheckFullScreenContentClosedAfterTime() {
    if (!_rewardWasGranted) {
        engine::LogWarning("Reward was not granted.");
    }
    EndShow(_rewardWasGranted);
}

void RewardedUnit::OnFailed(std::optional<AdError> error) {
    engine::LogError("Rewarded Ad failed to show: " + MessageOf(error));
    EndShow(false);
}

}  // namespace ads
