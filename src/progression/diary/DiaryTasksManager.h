#pragma once

#include "engine/scene/Component.h"
#include "progression/diary/DiaryTasksInfo.h"

namespace progression {

// TODO
class DiaryTasksManager final : public engine::Component {
public:
    engine::Routine Init(std::string /*configUrl*/) { co_return; }
    const DiaryTasksInfo& GetTasksInfo(int /*dollId*/) { return tasks; }

private:
    DiaryTasksInfo tasks;
};

}  // namespace progression
