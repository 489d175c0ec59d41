#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/data/Describe.h"
#include "engine/data/Json.h"

namespace core {

struct ApplicationVersionInfo {
    int bundleVersionCode = 0;
    bool majorUpdate = false;
};
BOOST_DESCRIBE_STRUCT(ApplicationVersionInfo, (), (bundleVersionCode, majorUpdate))

// The server's list of published builds.
struct ApplicationVersionsConfig {
    static constexpr engine::JsonLimits LIMITS{.bytes = 64 << 10, .entries = 1000};

    bool featureEnabled = false;
    bool forcePlayerToMajorUpdates = false;
    std::vector<ApplicationVersionInfo> versions;
};
BOOST_DESCRIBE_STRUCT(ApplicationVersionsConfig, (), (featureEnabled, forcePlayerToMajorUpdates, versions))

enum class GameVersionStatus { ActualVersion, UpdateRecommended, UpdateRequired };

// A major release that is newer than this build requires the update, even when a minor one followed it.
GameVersionStatus StatusOf(int build, const ApplicationVersionsConfig& config);

// Finds out whether a newer build is in the store. Without an answer this one counts as the newest.
class GameVersionManager final : public engine::Object {
public:
    engine::Routine Init();

    GameVersionStatus CurrentVersionStatus() const { return currentVersionStatus; }
    static int CurrentBuildVersion();

private:
    engine::Routine DownloadAppVersions();
    static ApplicationVersionsConfig Parse(std::string_view text);
    void UpdateCurrentVersionStatus();

    ApplicationVersionsConfig versionsConfig;
    GameVersionStatus currentVersionStatus = GameVersionStatus::ActualVersion;
};

}  // namespace core
