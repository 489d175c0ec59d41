/*
 * Stands in for the phone by logging what is asked of it, with a toast where the desktop has no
 * counterpart. Both forms of LaunchOrInstall end in Launch, and toasts go through ShowToast, which
 * logs them and raises OnDesktopToast for whoever draws them. The options say which packages count
 * as installed, and an unattended run neither uses the player's picture folder nor minimizes the
 * window.
 */
#include "platform/desktop/DesktopDeviceSupport.h"

#include "engine/Engine.h"
#include "engine/data/Files.h"
#include "engine/data/Lists.h"
#include "engine/data/Strings.h"
#include "platform/DeviceLog.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Files;
using engine::Json;

// The stand-ins behave as a phone of this level does.
constexpr int EMULATED_SDK_LEVEL = 33;

// The desktop names the folder in the user's language, and says so in user-dirs.dirs.
std::string PicturesFolder() {
    // Without a known home the result is empty, which GetMediaStoragePath passes on as "no
    // storage".
    const std::optional<std::string> userHome = Files::UserHome();
    if (!userHome) {
        return "";
    }
    const std::string& home = *userHome;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, and so is an empty one, whose first character is the
    // terminator.
    const std::string configFolder = config != nullptr && *config == '/' ? config : Files::Join(home, ".config");
    // A missing file reads as empty text, so no line matches and the fallback at the end applies.
    const std::string folders = Files::Read(Files::Join(configFolder, "user-dirs.dirs")).value_or("");
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=";
    for (const std::string& line : engine::Split(folders, '\n')) {
        if (line.starts_with(KEY)) {
            // With the home /home/u, the value "$HOME/Bilder" loses its quotes and becomes
            // /home/u/Bilder. A value that is still not absolute is passed over.
            std::string folder = engine::ReplaceAll(engine::Trim(line.substr(KEY.size()), "\" \r"), "$HOME", home);
            if (folder.starts_with('/')) {
                return folder;
            }
        }
    }
    return Files::Join(home, "Pictures");
}

}  // namespace

bool DesktopDeviceSupport::IsPackageInstalled(const std::string& packageName) {
    return engine::Holds(options.installedPackages, packageName);
}

void DesktopDeviceSupport::LaunchOrInstall(const std::string& packageName) {
    DeviceLog::Write("app.launchOrInstall", Json().Set("package", packageName));
    Launch(packageName);
}

void DesktopDeviceSupport::LaunchOrInstall(const std::string& packageName, const std::string& payload) {
    DeviceLog::Write("app.launchOrInstall", Json().Set("package", packageName).Set("payload", payload));
    Launch(packageName);
}

// There is no store here, so the player is told where there is one.
void DesktopDeviceSupport::Launch(const std::string& packageName) {
    if (IsPackageInstalled(packageName)) {
        DeviceLog::Write("app.launch", Json().Set("package", packageName));
    } else {
        ShowToast({.message = "key.find_in_app_store", .length = 1});
    }
}

std::string DesktopDeviceSupport::GetMediaStoragePath(const std::string& folder) {
    if (options.galleryInHome || options.unattended) {
        // The folder argument plays no part here, so every caller gets the same gallery.
        return Files::Join(Files::Home(), "gallery");
    }
    const std::string pictures = PicturesFolder();
    // Empty has to be tested before joining, or "no storage" would turn into a path made of the
    // folder alone.
    return pictures.empty() ? "" : Files::Join(pictures, folder);
}

bool DesktopDeviceSupport::AddMediaToGallery(const std::string& path) {
    DeviceLog::Write("gallery.add", Json().Set("path", path));
    // Nothing is copied or registered: a picture counts as added if its file exists.
    return Files::Exists(path);
}

void DesktopDeviceSupport::Share(const SharedMedia& media, const std::string& title) {
    DeviceLog::Write("share", Json()
                                  .Set("title", title)
                                  .Set("path", media.path)
                                  .Set("mimeType", media.mimeType)
                                  .Set("subject", media.subject)
                                  .Set("message", media.message));
    // There is no share sheet, so tell the player where the file is.
    ShowToast({.message = media.path, .length = 1});
}

void DesktopDeviceSupport::ShowToast(const Toast& toast) {
    DeviceLog::Write("toast",
                     Json().Set("message", toast.message).Set("gravity", toast.gravity).Set("length", toast.length));
    OnDesktopToast().Raise(toast);
}

void DesktopDeviceSupport::SendToBackground() {
    DeviceLog::Write("app.sendToBackground");
    // The request is logged either way, so a scripted run can check it without losing its window.
    if (!options.unattended) engine::Engine::Current().Minimize();
}

int DesktopDeviceSupport::SdkLevel() {
    return EMULATED_SDK_LEVEL;
}

}  // namespace platform
