/*
 * Reads how far a group fades and how it treats the pointer.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::Configure(Settings& settings) {
    // The setter clamps: 1.5 becomes 1.
    SetAlpha(settings.Get("alpha", alpha));
    settings.Read("blocksInput", blocksInput);
    settings.Read("interactable", interactable);
}

}  // namespace engine
