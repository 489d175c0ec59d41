#include "ads/gift/RewardVideoWindow.h"
#include "core/game/GManager.h"
#include "engine/data/Clock.h"

namespace ads {

// The cabinet's way to the timed gift. Its "indicator" shows while the gift is due.
class GiftButton final : public engine::Component {
private:
    void OnBind() override { indicator = Require("indicator"); }

    void OnCreate() override {
        Require<engine::Button>()->onClick.Subscribe(this, [] {
            core::BaseWindow::PlayClickSoundMethod();
            core::Game().rewardVideoWindow->Show();
        });
    }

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
