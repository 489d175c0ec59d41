#include "contests/effects/DollEffectsManager.h"

namespace contests {

ENGINE_COMPONENT(DollEffectsManager);

}  // namespace contests
