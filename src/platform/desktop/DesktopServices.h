#pragma once

#include "engine/async/Event.h"
#include "platform/IDeviceSupport.h"

#include <string>
#include <vector>

namespace platform {

struct DesktopOptions {
    // Photos go to the home's gallery/ instead of the user's Pictures folder.
    bool galleryInHome = false;
    // For scripted play and tests: calls go to the home's device.log, no browser opens and the language is English.
    bool unattended = false;
    // In place of the system's, by its English name.
    std::string language;
    std::vector<std::string> installedPackages;
};

// Installs the desktop's stand-ins for a phone's services. The engine must be running, with its home folder open.
void InstallDesktopServices(const DesktopOptions& options);
// Removes every service and closes the device log.
void RemoveDesktopServices();

// The desktop has no toasts of its own: whoever can draw one subscribes here. A stand-in knows no languages,
// so its own message is the key of a text.
engine::Event<const Toast&>& OnDesktopToast();

}  // namespace platform
