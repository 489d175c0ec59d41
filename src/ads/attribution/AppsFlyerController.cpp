#include "ads/attribution/AppsFlyerController.h"

namespace ads {

ENGINE_COMPONENT(AppsFlyerController);

}  // namespace ads
