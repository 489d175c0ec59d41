#pragma once

#include "engine/data/Color.h"
#include "engine/scene/Component.h"
#include "progression/diary/DiaryTasksInfo.h"

namespace core {
struct DollData;
struct FeatureItem;
}  // namespace core

namespace progression {

// TODO
class DiaryTasksManager final : public engine::Component {
public:
    engine::Routine Init(std::string /*configUrl*/) { co_return; }
    const DiaryTasksInfo& GetTasksInfo(int /*dollId*/) { return tasks; }
    void OnFeatureItemApply(const core::DollData& /*doll*/, const core::FeatureItem& /*item*/,
                            const std::string& /*variation*/) {}
    void OnDollMakePhoto(const core::DollData& /*doll*/) {}
    void OnSpaMiniGameFinish(const core::DollData& /*doll*/) {}
    void OnCuddlePet(const core::DollData& /*doll*/) {}
    void OnDollGarbageRemove(const core::DollData& /*doll*/) {}
    void OnItemChangeColor(const core::DollData& /*doll*/, const std::vector<engine::Color>& /*colors*/) {}
    // The tag that an unfinished task asks for.
    std::optional<std::string> IsTagTaskActive(const core::DollData& /*doll*/) const { return std::nullopt; }
    void OnDollWithIdDelete(int /*dollId*/) {}

private:
    DiaryTasksInfo tasks;
};

}  // namespace progression
