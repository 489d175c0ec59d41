/*
 * Makes the listener claim a pointer role only while one of the events for it has a subscriber, so
 * the answer changes as subscribers come and go.
 */
#include "engine/input/PointerListener.h"

namespace engine {

ENGINE_COMPONENT(PointerListener);

bool PointerListener::Takes(PointerRole role) const {
    switch (role) {
        case PointerRole::Down:
            return !onDown.Empty();
        case PointerRole::Up:
            return !onUp.Empty();
        case PointerRole::Click:
            return !onClick.Empty();
        case PointerRole::Hover:
            return !onEnter.Empty() || !onExit.Empty();
        case PointerRole::Drag:
            return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty();
        case PointerRole::Wheel:
            // No event exists for the wheel, so it climbs on to the nodes above.
            break;
    }
    return false;
}

}  // namespace engine
