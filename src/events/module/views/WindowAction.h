#pragma once

#include "engine/async/Event.h"
#include "events/module/SfxAsset.h"
#include "events/module/config/ConfigTaskData.h"

namespace events {

// A window never opens or closes itself: it asks the controller.
enum class WindowAction { Unknown, ToHome, ToHelp, ToTaskRun, ToTaskComplete, ToFullCompleteMessage };

using WindowEventAction = engine::Event<WindowAction>;
using WindowEventTaskAction = engine::Event<WindowAction, const TaskStageData&, bool>;
using WindowSfxEventAction = engine::Event<SfxType>;

}  // namespace events
