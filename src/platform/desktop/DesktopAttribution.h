#pragma once

#include "platform/IAttribution.h"

// Both attribution services only note their calls in the device log, without the keys, and send nothing.
namespace platform {

class DesktopFirstAttribution final : public IFirstAttribution {
public:
    // With an answer it behaves as a system that asks about tracking.
    explicit DesktopFirstAttribution(std::optional<TrackingStatus> answer = {}) : answer(answer) {}

    bool HasTrackingQuestion() override { return answer.has_value(); }
    void RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) override;
    void Start(const AttributionConfig& config) override;
    void SetEnabled(bool enabled) override;
    void TrackEvent(const std::string& token) override;
    std::string Version() override { return "desktop"; }
    std::string AmazonAdId() override { return {}; }

private:
    std::optional<TrackingStatus> answer;
};

class DesktopSecondAttribution final : public ISecondAttribution {
public:
    void Initialize(const std::string& developerKey, const std::string& appId) override;
    std::string DeviceId() override { return "desktop"; }
    void SetDebug(bool on) override;
    void SetConsentDataCollection(bool on) override;
    void SetCustomerUserId(const std::string& id) override;
    void Start() override;
};

}  // namespace platform
