#pragma once

#include <functional>
#include <optional>
#include <string>

// The two services that find out which advert brought a player to the game. Callbacks come on the main thread, and
// an empty text is a value that the service did not give.
namespace platform {

struct Attribution {
    std::string trackerName;
    std::string trackerToken;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
};

// How the sending of a launch or of an event went.
struct TrackingResult {
    std::string message;
    std::string timestamp;
    std::string adid;
    std::string eventToken;
    std::string callbackId;
    std::string jsonResponse;
    bool willRetry = false;
};

struct AttributionConfig {
    enum class LogLevel { Verbose, Errors };

    std::string appToken;
    bool sandbox = true;
    LogLevel logLevel = LogLevel::Errors;
    std::function<void(const std::string&)> onLog;
    std::function<void(const TrackingResult&)> onEventTracked;
    std::function<void(const TrackingResult&)> onEventFailed;
    std::function<void(const TrackingResult&)> onLaunchTracked;
    std::function<void(const TrackingResult&)> onLaunchFailed;
    std::function<void(const std::string& link)> onDeferredDeepLink;
    std::function<void(const Attribution&)> onAttributionChanged;
};

// The system's answer about tracking. A newer system may give other numbers.
enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

class IFirstAttribution {
public:
    virtual ~IFirstAttribution() = default;

    // Only some systems ask the player about tracking. On the others a request is never answered.
    virtual bool HasTrackingQuestion() = 0;
    virtual void RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) = 0;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual std::string Version() = 0;
    virtual std::string AmazonAdId() = 0;
};

class ISecondAttribution {
public:
    virtual ~ISecondAttribution() = default;

    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
    // The service's own name for this device.
    virtual std::string DeviceId() = 0;
    virtual void SetDebug(bool on) = 0;
    virtual void SetConsentDataCollection(bool on) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Start() = 0;
};

}  // namespace platform
