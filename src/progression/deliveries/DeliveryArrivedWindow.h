#pragma once

#include <vector>

#include "core/windows/BaseWindow.h"

namespace engine {
class Image;
}  // namespace engine

namespace progression {

struct Delivery;

// Shows the items that have just arrived, over the editor or the cabinet.
//
// Layout: "distanceBetweenItems". It shows as many items as there are images in the node "itemImages".
class DeliveryArrivedWindow final : public core::BaseWindow {
public:
    void Show(const std::vector<Delivery>& arrivedDeliveries);
    void OkClick() { CloseButtonClick(); }

private:
    using BaseWindow::Show;

    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void _init() override;

    std::vector<engine::Ref<engine::Image>> itemImages;
    float distanceBetweenItems = 150;
};

}  // namespace progression
