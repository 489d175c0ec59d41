/*
 * Fills the component's two public fields from its settings, each under its own name.
 */
#include "engine/input/RigidBody.h"

#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(RigidBody);

void RigidBody::Configure(Settings& settings) {
    settings.Read("bodyType", bodyType);
    settings.Read("gravityScale", gravityScale);
}

}  // namespace engine
