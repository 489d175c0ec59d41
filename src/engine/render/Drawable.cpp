/*
 * Reads what all drawables share from their layout.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Settings.h"

namespace engine {

void Drawable::Configure(Settings& settings) {
    settings.Read("color", color);
    // Read after "color", so that it overrides the colour's own alpha.
    settings.Read("alpha", color.a);
    settings.Read("material", material);
    settings.Read("sortingOrder", sortingOrder);
}

}  // namespace engine
