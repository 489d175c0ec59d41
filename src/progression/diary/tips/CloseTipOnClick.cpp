/*
 * Links a button's click to the tip manager, which does the closing. The subscription is made anew
 * on each enabling, as its owner ties it to the time the component is enabled.
 */
#include "progression/diary/tips/CloseTipOnClick.h"

#include "core/game/GManager.h"
#include "engine/ui/Button.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/diary/tips/DiaryTipManager.h"

namespace progression {

ENGINE_COMPONENT(CloseTipOnClick);

void ICloseDiaryTipOnClick::OnClick() {
    core::Game().diaryTasksManager->TipManager().DestroyTip();
}

void CloseTipOnClick::OnBind() {
    button = Require<engine::Button>();
}

void CloseTipOnClick::OnEnable() {
    button->onClick.Subscribe(engine::Owner::WhileEnabled(this), [this] { OnClick(); });
}

}  // namespace progression
