/*
 * Adds the pointer setting to what Drawable reads from a layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Settings.h"

namespace engine {

void Graphic::Configure(Settings& settings) {
    Drawable::Configure(settings);
    settings.Read("takesInput", takesInput);
}

}  // namespace engine
