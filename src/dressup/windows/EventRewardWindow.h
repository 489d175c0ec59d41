#pragma once

#include <string>

#include "core/configuration/ISettableConfiguration.h"
#include "core/windows/BaseWindow.h"
#include "dressup/windows/EventRewardInWindowInfo.h"

namespace engine {
class Image;
class SkeletonAnimation;
}  // namespace engine

namespace dressup {

// Presents the items that the player has newly won, one after the other. Closing it marks the item as viewed. An
// effect plays around its own icon, since its animation leaves the middle clear for a doll.
class EventRewardWindow final : public core::BaseWindow, public core::ISettableConfiguration {
public:
    using BaseWindow::Show;
    void Show(EventRewardQueue queue);
    void Hide() override;

    void SetInfo(const SpriteEventRewardInWindowInfo& info);
    void SetInfo(const SpineEventRewardInWindowInfo& info);
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;
    void _init() override;
    void ShowNext();
    void ClearPrize();

    engine::Ref<engine::Image> iconGift;
    engine::Ref<engine::Image> previewImage;
    engine::Ref<engine::Node> spineParent;
    engine::Ref<engine::Image> effectIcon;  // Within spineParent, beneath the animation.
    std::string _itemId;
    engine::Ref<engine::SkeletonAnimation> _spawnedSpine;
    EventRewardQueue _queue;
};

}  // namespace dressup
