#include "ads/gift/RewardVideoWindow.h"
#include "engine/data/Clock.h"

namespace ads {

// Shows the "indicator" of the cabinet's gift button while the gift is due.
class GiftButton final : public engine::Component {
private:
    void OnBind() override { indicator = Require("indicator"); }

    void OnStart() override {
        ShowWhetherDue();
        ticks.Start();
    }

    void ShowWhetherDue() { indicator->SetActive(RewardVideoWindow::NextGiftTime() <= engine::Clock::Now()); }

    engine::Ref<engine::Node> indicator;
    core::SecondListener ticks{this, &GiftButton::ShowWhetherDue};
};

ENGINE_COMPONENT(GiftButton);

}  // namespace ads
