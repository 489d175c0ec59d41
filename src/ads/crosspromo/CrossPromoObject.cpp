#include "ads/crosspromo/CrossPromoObject.h"

namespace ads {

ENGINE_COMPONENT(CrossPromoObject);

}  // namespace ads
