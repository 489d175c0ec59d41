#pragma once

#include <string>
#include <vector>

#include "dressup/windows/EventRewardInWindowInfo.h"

namespace dressup {

class DollEditorManager;

// An entry for each prize in the inventory that the player has not seen yet.
EventRewardQueue UnseenRewards(DollEditorManager& editor);

// The tags that count for the running event's dressing task; none without an event.
std::vector<std::string> CurrentEventTags();

}  // namespace dressup
