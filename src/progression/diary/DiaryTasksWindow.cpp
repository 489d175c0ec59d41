#include "progression/diary/DiaryTasksWindow.h"

namespace progression {

ENGINE_COMPONENT(DiaryTasksWindow);

}  // namespace progression
