#include "events/bridge/OpenGameEventButtonContainer.h"

namespace events {

ENGINE_COMPONENT(OpenGameEventButtonContainer);

}  // namespace events
