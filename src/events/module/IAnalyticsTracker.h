/*
 * Passes tracking events to the host's tracker, as two strings each.
 */
#pragma once

#include <string>

namespace events {

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;

    virtual void TrackEvent(const std::string& actionType, const std::string& actionId) = 0;
};

}  // namespace events
