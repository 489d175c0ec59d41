#include "progression/diary/ButtonOpenDiaryWindow.h"

namespace progression {

ENGINE_COMPONENT(ButtonOpenDiaryWindow);

}  // namespace progression
