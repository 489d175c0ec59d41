#include "contests/weekly/SendDollToContestWindow.h"

namespace contests {

ENGINE_COMPONENT(SendDollToContestWindow);

}  // namespace contests
