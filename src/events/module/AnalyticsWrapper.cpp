/*
 * The named reports choose an action type and pass through TrackEventCustom, which does nothing
 * without a tracker and keeps a failing tracker from disturbing the module.
 */
#include "events/module/AnalyticsWrapper.h"

#include "events/module/CallHost.h"

namespace events {

void AnalyticsWrapper::EventBeginTrack(const std::string& eventId) const {
    TrackEventCustom(EVENT_TYPE_LOGIN_IN_EVENT_TIME, eventId);
}

void AnalyticsWrapper::OpenEventWindowTrack(const std::string& eventId) const {
    TrackEventCustom(EVENT_TYPE_OPEN_EVENT_WINDOW, eventId);
}

void AnalyticsWrapper::TakedRewardTrack(const std::string& eventId, int index) const {
    // The stage index becomes part of the action type, so index 3 is reported as
    // "DoneEventStage_3".
    TrackEventCustom(fmt::format(EVENT_TYPE_FORMAT_TAKE_REWARD_STAGE, index), eventId);
}

void AnalyticsWrapper::TrackEventCustom(std::string_view actionType, const std::string& actionId) const {
    if (!HasExternalAnalyticsTracker()) return;
    CallHost("TrackEventCustom", [&] { externalAnalyticsTracker->TrackEvent(std::string(actionType), actionId); });
}

}  // namespace events
