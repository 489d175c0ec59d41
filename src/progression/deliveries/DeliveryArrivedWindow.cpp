/*
 * Lays out the pictures of arrived items in a centred line and then opens the window. It reuses
 * the images that the layout provides, so it creates none, and deliveries beyond their number are
 * not shown.
 */
#include "progression/deliveries/DeliveryArrivedWindow.h"

#include <algorithm>

#include "core/logging/DebugLog.h"
#include "dressup/catalogue/ItemPicture.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "progression/deliveries/Delivery.h"

namespace progression {

ENGINE_COMPONENT(DeliveryArrivedWindow);

void DeliveryArrivedWindow::Configure(engine::Settings& settings) {
    BaseWindow::Configure(settings);
    settings.Read("distanceBetweenItems", distanceBetweenItems);
}

void DeliveryArrivedWindow::OnBind() {
    BaseWindow::OnBind();
    itemImages = Require("itemImages")->GetAllInChildren<engine::Image>();
}

void DeliveryArrivedWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &DeliveryArrivedWindow::OkClick);
}

void DeliveryArrivedWindow::Show(const std::vector<Delivery>& arrivedDeliveries) {
    core::DebugLog::LogFormat("DeliveryArrivedWindow.Show arrivedDeliveries.Count: {}", arrivedDeliveries.size());
    // The window can be shown again with fewer items, so pictures left from the last time are
    // hidden first.
    for (const auto& image : itemImages) {
        image->SetActive(false);
    }
    const std::size_t count = std::min(arrivedDeliveries.size(), itemImages.size());
    // Three items at a distance of 150 stand at 150, 0 and -150, the first one rightmost. The
    // count becomes a float before 1 is taken off, as an unsigned zero would wrap around.
    const float rightmost = distanceBetweenItems * (static_cast<float>(count) - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        engine::Node& node = itemImages[i]->GetNode();
        itemImages[i]->SetSprite(dressup::SmallPictureOf(arrivedDeliveries[i].name));
        node.SetAnchoredPosition({rightmost - distanceBetweenItems * static_cast<float>(i), node.AnchoredPosition().y});
        node.SetActive(true);
    }
    BaseWindow::Show();
}

}  // namespace progression
