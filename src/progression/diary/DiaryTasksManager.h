#pragma once

#include "engine/scene/Component.h"
#include "progression/diary/DiaryTasksInfo.h"

namespace core {
struct DollData;
}  // namespace core

namespace progression {

// TODO
class DiaryTasksManager final : public engine::Component {
public:
    engine::Routine Init(std::string /*configUrl*/) { co_return; }
    const DiaryTasksInfo& GetTasksInfo(int /*dollId*/) { return tasks; }
    void OnCuddlePet(const core::DollData& /*doll*/) {}
    void OnDollGarbageRemove(const core::DollData& /*doll*/) {}
    void OnDollWithIdDelete(int /*dollId*/) {}

private:
    DiaryTasksInfo tasks;
};

}  // namespace progression
