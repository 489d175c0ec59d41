/*
 * Fills in the two halves of a prize, coins and diamonds, which are handled alike. The nodes are
 * found once on binding, then UpdateView sets the amounts and SetConfiguration the look, and
 * neither depends on the other having run.
 */
#include "progression/diary/panels/TaskPanelPriseView.h"

#include "core/configuration/GameConfiguration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryTaskManagerConfig.h"

namespace progression {
namespace {

// An amount of zero or less hides the whole part, icon included. The text is still written then,
// so it never keeps the amount of an earlier prize.
void ShowAmount(engine::Node& part, const engine::Ref<engine::Text>& countText, int amount) {
    part.SetActive(amount > 0);
    if (countText) {
        countText->SetText(std::to_string(amount));
    }
}

}  // namespace

ENGINE_COMPONENT(TaskPanelPriseView);

void TaskPanelPriseView::OnBind() {
    coinParent = Require("coins");
    diamondParent = Require("diamonds");
    coinCountText = coinParent->GetInChildren<engine::Text>();
    diamondCountText = diamondParent->GetInChildren<engine::Text>();
    coin = Require<engine::Image>("coins/currency");
    diamond = Require<engine::Image>("diamonds/currency");
}

void TaskPanelPriseView::UpdateView(const DiaryTaskPrise& prise) {
    ShowAmount(*coinParent, coinCountText, prise.Coins());
    ShowAmount(*diamondParent, diamondCountText, prise.Diamonds());
}

void TaskPanelPriseView::SetConfiguration(const core::GameConfiguration& configuration, engine::Color textColor) {
    coin->SetSprite(configuration.coin);
    diamond->SetSprite(configuration.diamond);
    // The pictures are required on binding, but either text may be null, so each is checked before
    // it is coloured.
    for (const auto& countText : {coinCountText, diamondCountText}) {
        if (countText) {
            countText->SetColor(textColor);
        }
    }
}

}  // namespace progression
