#include "progression/deliveries/DeliveryInProgressWindow.h"

namespace progression {

ENGINE_COMPONENT(DeliveryInProgressWindow);

}  // namespace progression
