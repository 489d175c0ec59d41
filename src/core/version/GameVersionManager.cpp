/*
 * Downloads the list of published builds and compares it with this build's number to tell whether
 * an update is recommended or required. Init awaits the download before it works out the status. A
 * failed or unreadable download leaves a default list with the feature switched off, which gives
 * ActualVersion.
 */
#include "core/version/GameVersionManager.h"

#include "core/configuration/ApplicationSettingsObject.h"
#include "core/logging/DebugLog.h"
#include "core/web/Documents.h"
#include "core/web/WebAssetLoader.h"

namespace core {

constexpr int VERSIONS_TIMEOUT = 20;

GameVersionStatus StatusOf(int build, const ApplicationVersionsConfig& config) {
    auto status = GameVersionStatus::ActualVersion;
    for (const ApplicationVersionInfo& version : config.versions) {
        if (!config.featureEnabled || version.bundleVersionCode <= build) {
            continue;
        }
        // For build 10 and versions 11 minor, 12 major and 13 minor, 11 sets UpdateRecommended and
        // 12 returns UpdateRequired at once. With forcePlayerToMajorUpdates off, the loop runs on
        // and ends with UpdateRecommended.
        if (version.majorUpdate && config.forcePlayerToMajorUpdates) {
            return GameVersionStatus::UpdateRequired;
        }
        status = GameVersionStatus::UpdateRecommended;
    }
    return status;
}

engine::Routine GameVersionManager::Init() {
    co_await DownloadAppVersions();
    UpdateCurrentVersionStatus();
}

int GameVersionManager::CurrentBuildVersion() {
    return BuildSettings().bundleversion;
}

engine::Routine GameVersionManager::DownloadAppVersions() {
    // Drops an earlier answer, so that a repeated download that fails does not keep it.
    versionsConfig = {};
    co_await WebAssetLoader::Get(BuildSettings().applicationVersionsUrl)
        .Timeout(VERSIONS_TIMEOUT)
        .OnTextReceived(this, [this](const std::string& text) { versionsConfig = Parse(text); })
        .OnError(this, [](const FinishedRequest& failed) { DebugLog::Log("LoadLocalesError " + failed.error); })
        .Start();
}

ApplicationVersionsConfig GameVersionManager::Parse(std::string_view text) {
    const std::string name = DocumentFrom("the list of versions", BuildSettings().applicationVersionsUrl);
    return ReadDocument<ApplicationVersionsConfig>(text, name).value_or(ApplicationVersionsConfig());
}

void GameVersionManager::UpdateCurrentVersionStatus() {
    currentVersionStatus = StatusOf(CurrentBuildVersion(), versionsConfig);
}

}  // namespace core
