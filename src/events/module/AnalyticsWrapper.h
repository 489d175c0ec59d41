/*
 * Gives the module one object to report to, whether or not the host supplied a tracker, so callers
 * need no check before a report.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "events/module/IAnalyticsTracker.h"

namespace events {

// The module's three reports, sent to the host's tracker if it has one.
class AnalyticsWrapper {
public:
    static constexpr std::string_view EVENT_TYPE_LOGIN_IN_EVENT_TIME = "LoginInEventTime";
    static constexpr std::string_view EVENT_TYPE_OPEN_EVENT_WINDOW = "OpenEventRules";
    // A format string: the index of the stage replaces {0}, so it must not be sent as it stands.
    static constexpr std::string_view EVENT_TYPE_FORMAT_TAKE_REWARD_STAGE = "DoneEventStage_{0}";

    // Without an argument the wrapper is silent, which is its state until the module is
    // initialised.
    explicit AnalyticsWrapper(engine::Ref<IAnalyticsTracker> tracker = {})
        : externalAnalyticsTracker(std::move(tracker)) {}

    bool HasExternalAnalyticsTracker() const { return static_cast<bool>(externalAnalyticsTracker); }

    void EventBeginTrack(const std::string& eventId) const;
    void OpenEventWindowTrack(const std::string& eventId) const;
    void TakedRewardTrack(const std::string& eventId, int index) const;
    void TrackEventCustom(std::string_view actionType, const std::string& actionId) const;

private:
    engine::Ref<IAnalyticsTracker> externalAnalyticsTracker;
};

}  // namespace events
