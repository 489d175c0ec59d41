#pragma once

#include <string>

namespace app {

// Builds the game's one scene, which starts the game. Every address in the build settings begins with that base.
void AssembleScene(const std::string& serverBaseUrl);

}  // namespace app
