#pragma once

#include "core/game/Listeners.h"
#include "core/windows/BaseWindow.h"
#include "engine/data/DateTime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {
struct FeatureItem;
}  // namespace core

namespace progression {

// Counts down to one item's arrival and offers to bring it at once for coins. It closes itself when the item is due.
class DeliveryInProgressWindow final : public core::BaseWindow, public core::IUpdatableOncePerSecond {
public:
    // Stays hidden unless the item is on its way and not yet due.
    void Show(const core::FeatureItem* item);
    void Hide() override;
    void UpdateOncePerSecond() override;

    void OnGetNowClick();
    void StartDelivery();

private:
    using BaseWindow::Show;

    void OnBind() override;
    void _init() override;

    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> getNowPriceText;

    const core::FeatureItem* _item = nullptr;
    engine::DateTime _arrivalTime;
    int getNowPrice = 0;  // Fixed when the window opens.
};

}  // namespace progression
