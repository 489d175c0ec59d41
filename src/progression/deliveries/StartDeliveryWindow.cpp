#include "progression/deliveries/StartDeliveryWindow.h"

namespace progression {

ENGINE_COMPONENT(StartDeliveryWindow);

}  // namespace progression
