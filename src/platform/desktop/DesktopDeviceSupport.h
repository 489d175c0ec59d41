#pragma once

#include "platform/IDeviceSupport.h"
#include "platform/desktop/DesktopServices.h"

namespace platform {

// The gallery is a folder, the background is the task bar, and the installed apps are those that the options list.
class DesktopDeviceSupport final : public IDeviceSupport {
public:
    explicit DesktopDeviceSupport(DesktopOptions options) : options(std::move(options)) {}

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
    void PointToStore();

    DesktopOptions options;
};

}  // namespace platform
