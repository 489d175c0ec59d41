#pragma once

#include <string>

#include "ads/mediation/AdEnums.h"
#include "engine/async/Event.h"

namespace ads {

// Loads and shows adverts of one type, one at a time. It reports on the main thread, perhaps before the call returns.
class IAdUnit {
public:
    using Report = engine::Event<IAdUnit&, bool>;

    virtual ~IAdUnit() = default;

    virtual AdType Type() const = 0;
    virtual bool IsAvailable() const = 0;
    // Loads, and shows as soon as that has succeeded.
    virtual void InstantShowAd() = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd() = 0;

    Report AdShown;   // Whether the show counts as watched.
    Report AdLoaded;  // Whether an advert is ready.
};

// A unit of an advert network, which knows it by its key.
class AdUnit : public IAdUnit, public engine::Object {
public:
    bool IsAvailable() const override { return isAvailable; }

protected:
    explicit AdUnit(std::string key) : Key(std::move(key)) {}

    bool isAvailable = false;
    const std::string Key;
};

// Rests for a while after a failed load, and gives up for the run when the network has had nothing three times.
class LimitedRetryAdUnit : public AdUnit {
protected:
    explicit LimitedRetryAdUnit(std::string key) : AdUnit(std::move(key)) { isAvailable = true; }

    void OnInternetProblem() { Rest(WaitInSecondsInternetProblem); }
    void OnNoFillProblem();

private:
    static constexpr int MaxRetryAttempt = 3;
    static constexpr float WaitInSecondsInternetProblem = 10;
    static constexpr float WaitInSecondsNoFillProblem = 10;

    void Rest(float seconds);
    bool HasGivenUp() const { return RetryAttempt >= MaxRetryAttempt; }

    int RetryAttempt = 0;
};

}  // namespace ads
