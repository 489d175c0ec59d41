#include "ads/attribution/AdjustManager.h"

namespace ads {

ENGINE_COMPONENT(AdjustManager);

}  // namespace ads
