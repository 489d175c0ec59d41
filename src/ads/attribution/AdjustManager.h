#pragma once

#include "engine/scene/Component.h"

namespace platform {
enum class TrackingStatus;
}  // namespace platform

namespace ads {

// Starts and switches the first attribution service. Start-up and the settings window decide whether it may run.
// What the service reports back is only logged.
class AdjustManager final : public engine::Component {
public:
    // Asks the system's question about tracking, where there is one, and waits for the answer.
    engine::Routine PreInit();
    bool TrackingApprovedBySystem() const { return trackingApprovedBySystem; }

    // A second call does nothing.
    void Init();
    bool Launched() const { return launched; }
    // Starts the service first, if need be.
    void SetEnabled(bool enabled);
    static std::string GetAdjustVersion();

    // Each sends the event that the build settings name, if they do.
    static void TrackNewPet();
    static void TrackPetDied();

    // Also adds the line to the cabinet's debug sheet.
    static void Log(const std::string& text);

private:
    void OnTrackingStatus(platform::TrackingStatus status);

    bool launched = false;
    bool answered = false;
    bool trackingApprovedBySystem = false;
};

}  // namespace ads
