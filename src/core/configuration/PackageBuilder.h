#pragma once

#include "core/configuration/ApplicationSettingsObject.h"
#include "engine/scene/SceneLink.h"

namespace core {

class GameConfigurator;

// Holds the settings of this build.
//
// Layout: "settings", the file to read. There "{{base}}" stands for the server's address.
class PackageBuilder final : public engine::Component {
public:
    // Set before the scene is built, without a slash at the end.
    static inline std::string serverBase;

    engine::SceneLink<GameConfigurator> configurator;
    std::shared_ptr<ApplicationSettingsObject> settings;

private:
    void Configure(engine::Settings& values) override;
};

}  // namespace core
