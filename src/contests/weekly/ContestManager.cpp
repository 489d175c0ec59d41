#include "contests/weekly/ContestManager.h"

namespace contests {

ENGINE_COMPONENT(ContestManager);

}  // namespace contests
