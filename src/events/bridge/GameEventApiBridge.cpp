#include "events/bridge/GameEventApiBridge.h"

namespace events {

ENGINE_COMPONENT(GameEventApiBridge);

}  // namespace events
