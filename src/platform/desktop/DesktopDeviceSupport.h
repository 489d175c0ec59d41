#pragma once

#include "platform/IDeviceSupport.h"
#include "platform/desktop/DesktopServices.h"

namespace platform {

// The gallery is a folder, the background is the task bar, and the installed apps are those that the options list.
// An app that is installed is "launched" into the device log; there is no store for the others.
class DesktopDeviceSupport final : public IDeviceSupport {
public:
    explicit DesktopDeviceSupport(DesktopOptions options) : options(std::move(options)) {}

    // From now on these apps, and no others, count as installed. Call it on the main thread.
    void SetInstalledPackages(std::vector<std::string> packages) { options.installedPackages = std::move(packages); }

    bool IsPackageInstalled(const std::string& packageName) override;
    void LaunchOrInstall(const std::string& packageName) override;
    void LaunchOrInstall(const std::string& packageName, const std::string& payload) override;
    std::string GetMediaStoragePath(const std::string& folder) override;
    bool AddMediaToGallery(const std::string& path) override;
    void Share(const SharedMedia& media, const std::string& title) override;
    void ShowToast(const Toast& toast) override;
    void SendToBackground() override;
    int SdkLevel() override;

private:
    // An installed app is opened, and any other is looked for in the store.
    void Launch(const std::string& packageName);

    DesktopOptions options;
};

}  // namespace platform
