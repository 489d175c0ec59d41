#pragma once

#include <functional>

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

// Places an order and tells the caller when it will arrive. An order needs no confirming, so the editor passes
// through this window without showing it.
class StartDeliveryWindow final : public core::BaseWindow {
public:
    using Callback = std::function<void(engine::DateTime arrival)>;

    void SetItem(const core::FeatureItem* item) { _item = item; }
    void SetOnStartDelivery(Callback callback) { _OnStartDelivery = std::move(callback); }
    void StartDelivery();
    void Hide() override;

private:
    void OnBind() override;

    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> itemImage;
    const core::FeatureItem* _item = nullptr;
    Callback _OnStartDelivery;
};

}  // namespace progression
