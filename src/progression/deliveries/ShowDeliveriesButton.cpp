#include "progression/deliveries/ShowDeliveriesButton.h"

namespace progression {

ENGINE_COMPONENT(ShowDeliveriesButton);

}  // namespace progression
