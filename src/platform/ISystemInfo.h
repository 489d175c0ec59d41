#pragma once

#include <string>

namespace platform {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// What the game may know of the device and its settings. Main thread only.
class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;

    // The same from run to run.
    virtual std::string DeviceId() = 0;
    // The English name of the player's language ("Japanese"), or "Unknown".
    virtual std::string Language() = 0;
    // "Android" on a phone, "LinuxPlayer" on the desktop.
    virtual std::string PlatformName() = 0;
    virtual DeviceOrientation Orientation() = 0;
};

}  // namespace platform
