#pragma once

#include <vector>

#include "core/game/Listeners.h"
#include "core/windows/BaseWindow.h"
#include "engine/data/DateTime.h"

namespace engine {
class Text;
}  // namespace engine

namespace progression {

class PermitVisualizationItem;

// Shows the pool of pet tokens, held and free, and orders one more while there is room. The order takes a day, or
// coins, and is watched also while the window is hidden: the cabinet calls Init once the save is loaded.
class PetTokensWindow final : public core::BaseWindow, public core::IUpdatableOncePerSecond {
public:
    static constexpr int DELIVERY_DURATION = 86400;

    void Show() override;
    void ReInit();
    // The cabinet's button asks for attention while a token could be ordered.
    void CheckIndicatorNeeded();
    void CheckDeliveryAvailability();
    void UpdateOncePerSecond() override;

    void OnStartDeliveryClick();
    void OnGetNowClick();

private:
    void OnBind() override;
    void OnCreate() override;
    void _init() override;

    void ShowSlots();
    void WatchDelivery(engine::DateTime arrival);
    void EndDelivery();
    void ReceiveToken();

    engine::Ref<engine::Node> deliveryAvailableIndicator;
    engine::Ref<engine::Text> tokenNumberText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> getNowPriceText;
    engine::Ref<engine::Node> deliveryButton;
    engine::Ref<engine::Node> timerContainer;
    engine::Ref<engine::Node> deliveryContainer;
    engine::Ref<engine::Node> fullContainer;
    std::vector<engine::Ref<PermitVisualizationItem>> permitVisualizations;

    engine::DateTime dateTime;  // The arrival, in local time.
    bool activeDelivery = false;
    int getNowPrice = 0;
};

}  // namespace progression
