#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace progression {

class AbstractDiaryTip;
class IHaveDiaryTip;

// Keeps the diary's one open tip.
//
// Layout: "tipDestroyTime" in seconds, and "tipsList", templates whose top nodes bear the names of their classes.
class DiaryTipManager final : public engine::Component {
public:
    // Shows the element's tip at that point of its spawn layer, or closes it when it is open already.
    void OnHaveTipClick(IHaveDiaryTip& element, engine::Vec2 spawnPoint);
    void OnTipDeleteClick() { DestroyTip(); }
    void DestroyTip();
    engine::Routine DestroyTipInTime(float seconds);

    float TipDestroyTime() const { return tipDestroyTime; }
    // Throws std::invalid_argument for a class without a template.
    const engine::Template& GetTipPrefab(const std::type_info& tipClass) const;

private:
    void Configure(engine::Settings& settings) override;

    float tipDestroyTime = 5;
    std::vector<engine::Template> tipsList;
    engine::Ref<AbstractDiaryTip> spawnedTip;
    engine::Ref<IHaveDiaryTip> itemSpawnedTip;
    engine::RoutineHandle selfClose;
};

}  // namespace progression
