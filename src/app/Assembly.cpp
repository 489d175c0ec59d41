/*
 * Sets the server's base before the scene, because instantiating the scene starts the game.
 */
#include "app/Assembly.h"

#include "core/configuration/PackageBuilder.h"
#include "engine/scene/Template.h"

namespace app {

void AssembleScene(const std::string& serverBaseUrl) {
    core::PackageBuilder::serverBase = serverBaseUrl;
    engine::Template::Load("scene").Instantiate();
}

}  // namespace app
