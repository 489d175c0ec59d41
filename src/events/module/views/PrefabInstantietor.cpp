/*
 * Reads the setting "template" into the layout that GetTemplate hands out.
 */
#include "events/module/views/PrefabInstantietor.h"

#include "engine/scene/Settings.h"

namespace events {

ENGINE_COMPONENT(Prefab);

void Prefab::Configure(engine::Settings& settings) {
    settings.Read("template", layout);
}

}  // namespace events
