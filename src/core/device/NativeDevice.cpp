/*
 * Hands requests for other apps, the gallery, toasts and sharing to the platform's device support,
 * which is looked up for each call and not kept here. Sharing goes in steps: CreateSharedMedia
 * fills in the file and its type, Subject and Message add text and return the same object so that
 * calls chain, and Share passes the whole on.
 */
#include "core/device/NativeDevice.h"

#include "platform/Services.h"

namespace core {
namespace {

platform::IDeviceSupport& Plugin() {
    return platform::Services::Get<platform::IDeviceSupport>();
}

}  // namespace

bool NativeDevice::IsPackageInstalled(const std::string& packageName) {
    return Plugin().IsPackageInstalled(packageName);
}

void NativeDevice::LaunchOrInstallPackage(const std::string& packageName, const std::string& payload) {
    if (payload.empty()) {
        Plugin().LaunchOrInstall(packageName);
    } else {
        Plugin().LaunchOrInstall(packageName, payload);
    }
}

std::string NativeDevice::GetImagePath(const std::string& folder) {
    return Plugin().GetMediaStoragePath(folder);
}

bool NativeDevice::AddMediaToGallery(const std::string& path) {
    return Plugin().AddMediaToGallery(path);
}

void NativeDevice::ShowToast(const std::string& message, int gravity, ToastLength length) {
    Plugin().ShowToast({message, gravity, length});
}

int NativeDevice::SDKLevel() {
    // The reference leads into the singleton, so assigning to level fills the cache. It starts at
    // -1, and a level of 0 or more is not asked for again.
    int& level = Instance().sdkLevel;
    if (level < 0) {
        level = Plugin().SdkLevel();
    }
    return level;
}

NativeDevice::NativeSharedMedia NativeDevice::CreateSharedMedia(std::string mediaPath, std::string mimeType) {
    NativeSharedMedia media;
    media.nativeSharedMedia = {std::move(mediaPath), std::move(mimeType)};
    return media;
}

NativeDevice::NativeSharedMedia& NativeDevice::NativeSharedMedia::Subject(std::string value) {
    nativeSharedMedia.subject = std::move(value);
    return *this;
}

NativeDevice::NativeSharedMedia& NativeDevice::NativeSharedMedia::Message(std::string value) {
    nativeSharedMedia.message = std::move(value);
    return *this;
}

void NativeDevice::NativeSharedMedia::Share(const std::string& title) const {
    Plugin().Share(nativeSharedMedia, title);
}

}  // namespace core
