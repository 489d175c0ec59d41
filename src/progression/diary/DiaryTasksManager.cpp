#include "progression/diary/DiaryTasksManager.h"

namespace progression {

ENGINE_COMPONENT(DiaryTasksManager);

}  // namespace progression
