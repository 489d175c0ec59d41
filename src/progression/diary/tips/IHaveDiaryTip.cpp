/*
 * Turns a tap on an element into a request to the tip manager, with the place where the tip should
 * appear.
 */
#include "progression/diary/tips/IHaveDiaryTip.h"

#include "core/game/GManager.h"
#include "core/windows/BaseWindow.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/diary/tips/DiaryTipManager.h"

namespace progression {

void IHaveDiaryTip::OnClick(const engine::PointerEvent& event) {
    core::Game().diaryTasksManager->TipManager().OnHaveTipClick(*this, GetLocalSpawnPoint(event));
}

engine::Vec2 IHaveDiaryTip::GetLocalSpawnPoint(const engine::PointerEvent& event) const {
    // Clamping pulls the tap into the area: with x from 100 to 300, a tap at 320 gives 300, while
    // one at 150 stays. The result is converted because the manager sets the tip's position local
    // to the spawn layer.
    const engine::Rect area = TipRectTransformArea()->WorldRect();
    const engine::Vec2 nearest{engine::Clamp(event.position.x, area.Min().x, area.Max().x),
                               engine::Clamp(event.position.y, area.Min().y, area.Max().y)};
    return SpawnLayer()->WorldToLocal(nearest);
}

// The element must lie under a BaseWindow, as the result of the search is used unchecked.
engine::Ref<engine::Node> IHaveDiaryTip::TipLayerOver(const engine::Node& element) {
    return element.GetInParents<core::BaseWindow>()->GetNode().Require("tipLayer");
}

}  // namespace progression
