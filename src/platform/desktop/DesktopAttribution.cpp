/*
 * Writes a line to the device log for each call defined here, under attribution1 for the first
 * service and attribution2 for the second. The one callback made is the answer about tracking;
 * those in AttributionConfig are neither kept nor called.
 */
#include "platform/desktop/DesktopAttribution.h"

#include "platform/DeviceLog.h"

namespace platform {

using engine::Json;

void DesktopFirstAttribution::RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) {
    DeviceLog::Write("attribution1.requestTracking");
    // Without a preset answer onAnswer is dropped, so a caller must not wait for it. With one it
    // runs before this method returns.
    if (answer) {
        onAnswer(*answer);
    }
}

void DesktopFirstAttribution::Start(const AttributionConfig& config) {
    // Of the whole config only the sandbox flag is read.
    DeviceLog::Write("attribution1.start", Json().Set("sandbox", config.sandbox));
}

void DesktopFirstAttribution::SetEnabled(bool enabled) {
    DeviceLog::Write("attribution1.setEnabled", Json().Set("enabled", enabled));
}

void DesktopFirstAttribution::TrackEvent(const std::string& token) {
    DeviceLog::Write("attribution1.trackEvent", Json().Set("event", token));
}

void DesktopSecondAttribution::Initialize(const std::string& /*developerKey*/, const std::string& appId) {
    DeviceLog::Write("attribution2.initialize", Json().Set("appId", appId));
}

void DesktopSecondAttribution::SetDebug(bool on) {
    DeviceLog::Write("attribution2.setDebug", Json().Set("on", on));
}

void DesktopSecondAttribution::SetConsentDataCollection(bool on) {
    DeviceLog::Write("attribution2.setConsentDataCollection", Json().Set("on", on));
}

void DesktopSecondAttribution::SetCustomerUserId(const std::string& id) {
    DeviceLog::Write("attribution2.setCustomerUserId", Json().Set("id", id));
}

void DesktopSecondAttribution::Start() {
    DeviceLog::Write("attribution2.start");
}

}  // namespace platform
