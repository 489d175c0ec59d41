#include "progression/rewards/DailyRewardWindow.h"

namespace progression {

ENGINE_COMPONENT(DailyRewardWindow);

}  // namespace progression
