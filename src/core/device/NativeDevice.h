#pragma once

#include <string>

#include "core/utility/AbstractSingleton.h"
#include "platform/IDeviceSupport.h"

namespace core {

// What the game asks of the phone: other apps, the gallery, toasts and sharing.
class NativeDevice : public AbstractSingleton<NativeDevice> {
public:
    enum ToastLength { SHORT = 0, LONG = 1 };
    // Combined with "|".
    enum Gravity {
        NO_GRAVITY = 0,
        CENTER_HORIZONTAL = 1,
        LEFT = 3,
        RIGHT = 5,
        CENTER_VERTICAL = 16,
        CENTER = 17,
        TOP = 48,
        BOTTOM = 80,
    };

    // A file on its way to the system's share sheet.
    class NativeSharedMedia {
    public:
        NativeSharedMedia& Subject(std::string value);
        NativeSharedMedia& Message(std::string value);
        void Share(const std::string& title) const;

    private:
        friend class NativeDevice;

        platform::SharedMedia nativeSharedMedia;
    };

    static bool IsPackageInstalled(const std::string& packageName);
    // Opens the app, or else its store page.
    static void LaunchOrInstallPackage(const std::string& packageName, const std::string& payload = {});

    // A folder of that name where the game may write pictures; empty when there is none.
    static std::string GetImagePath(const std::string& folder);
    static bool AddMediaToGallery(const std::string& path);
    static NativeSharedMedia CreateSharedMedia(std::string mediaPath, std::string mimeType);

    static void ShowToast(const std::string& message, int gravity, ToastLength length);
    static int SDKLevel();

private:
    int sdkLevel = -1;
};

}  // namespace core
