#include "contests/challenges/DailyChallengesManager.h"

namespace contests {

ENGINE_COMPONENT(DailyChallengesManager);

}  // namespace contests
