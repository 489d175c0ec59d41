/*
 * Applies the engine's component macro to LocationProvider, whose methods are defined inline.
 */
#include "core/device/LocationProvider.h"

namespace core {

ENGINE_COMPONENT(LocationProvider);

}  // namespace core
