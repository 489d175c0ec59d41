/*
 * Checks both conditions at each update and shows the bubble only while they hold together, so
 * nobody has to report a change.
 */
#include "contests/weekly/ChooseDollHint.h"

#include "contests/weekly/ContestManager.h"
#include "core/game/GManager.h"
#include "dressup/cabinet/CabinetManager.h"

namespace contests {

ENGINE_COMPONENT(ChooseDollHint);

void ChooseDollHint::OnBind() {
    bubble = Require("bubble");
}

void ChooseDollHint::OnUpdate() {
    bubble->SetActive(core::Game().contestManager->ChooseClicked && core::Game().cabinetManager->ActiveSelf());
}

}  // namespace contests
