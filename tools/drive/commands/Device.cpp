#include "drive/Command.h"
#include "drive/Driver.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopDeviceSupport.h"

namespace drive {
namespace {

// Makes the desktop a phone on which those apps, and no others, are installed.
void SetDevice(Driver& /*driver*/, const Line& line) {
    if (line.Word(0) != "installed") {
        throw Failure("the device can be told which apps are installed");
    }
    std::vector<std::string> packages;
    for (size_t index = 1; line.Has(index); ++index) {
        packages.push_back(line.Word(index));
    }
    dynamic_cast<platform::DesktopDeviceSupport&>(platform::Services::Get<platform::IDeviceSupport>())
        .SetInstalledPackages(std::move(packages));
}

const Command DEVICE{"device", "installed PACKAGE...", SetDevice, CommandKind::Standing};

}  // namespace
}  // namespace drive
