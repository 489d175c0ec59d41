#pragma once

#include <string>

namespace platform {

// A short message over the game. The numbers are Android's.
struct Toast {
    static constexpr int TOP = 48;
    static constexpr int BOTTOM = 80;
    static constexpr int VERTICAL_MASK = 112;

    std::string message;
    int gravity = 0;
    int length = 0;  // 0 is short and 1 long.

    bool IsAtTop() const { return (gravity & VERTICAL_MASK) == TOP; }
    float Seconds() const { return length == 0 ? 2 : 3.5F; }
};

struct SharedMedia {
    std::string path;
    std::string mimeType;
    std::string subject;
    std::string message;
};

// What the game asks of the phone itself. On Android this is the plugin
// com.mopplewick.utility.devicesupport.DeviceSupport and the activity.
class IDeviceSupport {
public:
    virtual ~IDeviceSupport() = default;

    virtual bool IsPackageInstalled(const std::string& packageName) = 0;
    // Opens the app, or else its store page.
    virtual void LaunchOrInstall(const std::string& packageName) = 0;
    virtual void LaunchOrInstall(const std::string& packageName, const std::string& payload) = 0;

    // A folder for that app's pictures, which may not exist yet; empty if the device has none.
    virtual std::string GetMediaStoragePath(const std::string& folder) = 0;
    // True if the picture now shows in the gallery.
    virtual bool AddMediaToGallery(const std::string& path) = 0;
    virtual void Share(const SharedMedia& media, const std::string& title) = 0;

    virtual void ShowToast(const Toast& toast) = 0;
    virtual void SendToBackground() = 0;
    // The system's API level.
    virtual int SdkLevel() = 0;
};

}  // namespace platform
