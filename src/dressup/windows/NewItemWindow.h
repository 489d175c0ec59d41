#pragma once

#include <string>

#include "core/windows/BaseWindow.h"

namespace engine {
class Image;
}  // namespace engine

namespace core {
struct FeatureItem;
}  // namespace core

namespace dressup {

// Announces an item that came with a content update. Closing it notes, for good, that the item has been announced.
class NewItemWindow final : public core::BaseWindow {
public:
    using BaseWindow::Show;
    void Show(const core::FeatureItem* item);
    void Hide() override;

private:
    void OnBind() override;
    void _init() override;

    engine::Ref<engine::Image> itemImage;
    std::string itemName;
    std::string pictureName;
};

}  // namespace dressup
