#include "progression/deliveries/AllActiveAndFinishedDeliveriesWindow.h"

namespace progression {

ENGINE_COMPONENT(AllActiveAndFinishedDeliveriesWindow);

}  // namespace progression
