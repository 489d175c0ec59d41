#pragma once

#include "core/configuration/GameConfiguration.h"
#include "engine/scene/SceneLink.h"

namespace core {

// Holds the game configuration, and gives the scene its look.
//
// Layout: "configuration", the file to read.
class GameConfigurator final : public engine::Component {
public:
    GameConfiguration configuration;
    engine::SceneLink<engine::Node> petShadow{"petShadow"};
    engine::SceneLink<engine::Node> blinking{"blinking"};

private:
    void Configure(engine::Settings& settings) override;
    void OnCreate() override;
};

}  // namespace core
