/*
 * Connects the first attribution service to the game: it asks for tracking permission, starts the
 * service from the build settings and sends pet events. PreInit waits until OnTrackingStatus has
 * stored the system's answer, while Init hands over callbacks that turn the service's reports into
 * log lines. Event, launch and deep link reports go to the engine's log alone; attribution
 * changes, the service's own messages and sent events also pass through AdjustManager::Log, which
 * needs the game and its cabinet manager to exist.
 */
#include "ads/attribution/AdjustManager.h"

#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "dressup/cabinet/CabinetManager.h"
#include "engine/data/Log.h"
#include "engine/ui/Text.h"
#include "platform/IAttribution.h"
#include "platform/Services.h"

namespace ads {
namespace {

using platform::TrackingResult;
using platform::TrackingStatus;

platform::IFirstAttribution& Service() {
    return platform::Services::Get<platform::IFirstAttribution>();
}

std::string Tagged(const std::string& text) {
    return "[Adjust] " + text;
}

const char* NameOf(TrackingStatus status) {
    switch (status) {
        case TrackingStatus::NotDetermined:
            return "NotDetermined";
        case TrackingStatus::Restricted:
            return "Restricted";
        case TrackingStatus::Denied:
            return "Denied";
        case TrackingStatus::Authorized:
            return "Authorized";
    }
    return "Unknown";
}

// The heading, and a line for each value that is there.
std::vector<std::string> Report(const char* heading, std::vector<std::pair<const char*, std::string>> values) {
    // The heading stays even if every value is empty. A tracked event with just the message "ok"
    // gives two lines: "[Adjust] Event tracked successfully!" and "[Adjust] Message: ok".
    std::vector<std::string> lines{Tagged(heading)};
    for (const auto& [label, value] : values) {
        if (!value.empty()) {
            lines.push_back(Tagged(label + value));
        }
    }
    return lines;
}

void LogSuccess(const char* heading, const TrackingResult& result) {
    for (const std::string& line : Report(heading, {{"Message: ", result.message},
                                                    {"Timestamp: ", result.timestamp},
                                                    {"Adid: ", result.adid},
                                                    {"EventToken: ", result.eventToken},
                                                    {"CallbackId: ", result.callbackId},
                                                    {"JsonResponse: ", result.jsonResponse}})) {
        engine::Log(line);
    }
}

// Prints the same lines as a success, under the failure's heading, then the retry flag. A flag
// cannot be empty, so its line always appears.
void LogFailure(const char* heading, const TrackingResult& result) {
    LogSuccess(heading, result);
    engine::Log("{}{}", Tagged("WillRetry: "), engine::FlagText(result.willRetry));
}

void LogAttribution(const platform::Attribution& attribution) {
    for (const std::string& line : Report("Attribution changed!", {{"Tracker name: ", attribution.trackerName},
                                                                   {"Tracker token: ", attribution.trackerToken},
                                                                   {"Network: ", attribution.network},
                                                                   {"Campaign: ", attribution.campaign},
                                                                   {"Adgroup: ", attribution.adgroup},
                                                                   {"Creative: ", attribution.creative},
                                                                   {"Click label: ", attribution.clickLabel},
                                                                   {"ADID: ", attribution.adid}})) {
        AdjustManager::Log(line);
    }
}

void LogDeepLink(const std::string& link) {
    engine::Log(Tagged("Deferred deeplink reported!"));
    engine::Log(Tagged(link.empty() ? "Deeplink URL is null!" : "Deeplink URL: " + link));
}

// Each bind_front fixes the heading and leaves the result as the argument that the service
// supplies. It stores only a pointer to the heading, which holds because string literals live as
// long as the program.
platform::AttributionConfig ConfigFor(const core::ApplicationSettingsObject& settings) {
    return {
        .appToken = settings.adjustAppToken,
        .sandbox = settings.adjustSandbox,
        .logLevel = platform::AttributionConfig::LogLevel::Verbose,
        .onLog = AdjustManager::Log,
        .onEventTracked = std::bind_front(LogSuccess, "Event tracked successfully!"),
        .onEventFailed = std::bind_front(LogFailure, "Event tracking failed!"),
        .onLaunchTracked = std::bind_front(LogSuccess, "Session tracked successfully!"),
        .onLaunchFailed = std::bind_front(LogFailure, "Session tracking failed!"),
        .onDeferredDeepLink = LogDeepLink,
        .onAttributionChanged = LogAttribution,
    };
}

// Without a token the log line is skipped along with the event, so the debug sheet does not list
// events that were not sent.
void Track(const char* name, const std::string& token) {
    if (!token.empty()) {
        AdjustManager::Log(Tagged(name));
        Service().TrackEvent(token);
    }
}

}  // namespace

ENGINE_COMPONENT(AdjustManager);

engine::Routine AdjustManager::PreInit() {
    engine::Log("AdjustManager PreInit");
    if (!Service().HasTrackingQuestion()) {
        co_return;
    }
    // Cleared before the request, because the answer may come while the request is still being
    // made. Clearing it afterwards would wipe that answer and leave the loop below waiting.
    answered = false;
    // The component may be gone when the answer arrives, so the callback holds a Ref and tests it
    // first.
    Service().RequestTrackingAuthorization([self = engine::Ref<AdjustManager>(this)](TrackingStatus status) {
        if (self) {
            self->OnTrackingStatus(status);
        }
    });
    // Looks once a second: an answer after 2.3 seconds is noticed at about 3.
    while (!answered) {
        co_await engine::Seconds(1);
    }
}

void AdjustManager::OnTrackingStatus(TrackingStatus status) {
    engine::Log("AdjustManager ATTrackingManagerAuthorizationStatus{}", NameOf(status));
    // Any status but Authorized, NotDetermined included, counts as no approval.
    trackingApprovedBySystem = status == TrackingStatus::Authorized;
    answered = true;
}

void AdjustManager::Init() {
    if (launched) {
        return;
    }
    const core::ApplicationSettingsObject& settings = core::BuildSettings();
    Log(Tagged("Init ") + (settings.adjustSandbox ? "Sandbox" : "Production verstion: " + GetAdjustVersion()));
    Service().Start(ConfigFor(settings));
    if (settings.targetPlatform == core::ApplicationPlatform::AMAZON) {
        engine::Log(Tagged("amazonAdId: " + Service().AmazonAdId()));
    }
    // Set last, so that an exception on the way leaves it false and a later call tries again.
    launched = true;
}

void AdjustManager::SetEnabled(bool enabled) {
    Init();
    Service().SetEnabled(enabled);
}

std::string AdjustManager::GetAdjustVersion() {
    return Service().Version();
}

void AdjustManager::TrackNewPet() {
    Track("TrackNewPet", core::BuildSettings().adjustNewPetEventToken);
}

void AdjustManager::TrackPetDied() {
    Track("TrackPetDied", core::BuildSettings().adjustPetDiedEventToken);
}

// The engine's log gets the line even when there is no sheet. The sheet's whole text is set anew
// with each added line.
void AdjustManager::Log(const std::string& text) {
    engine::Log(text);
    if (const auto sheet = core::Game().cabinetManager->tmpText) {
        sheet->SetText(sheet->GetText() + text + "\n");
    }
}

}  // namespace ads
