#pragma once

#include "platform/ISystemInfo.h"

namespace platform {

// Each home folder counts as a device, with a random id that tells nothing about the computer.
class DesktopSystemInfo final : public ISystemInfo {
public:
    // With an empty language, the desktop's is asked for.
    DesktopSystemInfo(std::string idPath, std::string language)
        : idPath(std::move(idPath)), language(std::move(language)) {}

    std::string DeviceId() override;
    std::string Language() override;
    std::string PlatformName() override { return "LinuxPlayer"; }
    DeviceOrientation Orientation() override { return DeviceOrientation::Portrait; }

private:
    std::string idPath;
    std::string id;
    std::string language;
};

}  // namespace platform
