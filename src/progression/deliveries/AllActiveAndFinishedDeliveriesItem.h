#pragma once

#include "core/game/Listeners.h"
#include "engine/async/Event.h"
#include "engine/data/DateTime.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {
struct FeatureItem;
}  // namespace core

namespace progression {

// A row of the list of deliveries: an item with its countdown, or, once that has run out, with a button to try it on.
class AllActiveAndFinishedDeliveriesItem final : public engine::Component, public core::IUpdatableOncePerSecond {
public:
    void InitInProcess(const core::FeatureItem* item);
    // Unless `full` is set, the row keeps the item that it has.
    void InitDelivered(const core::FeatureItem* item, bool full);
    void InitColors();
    void UpdateOncePerSecond() override;

    void OnTryOnButtonClick();
    void OnInProgressClick();

    engine::Event<const core::FeatureItem*> OnTryOnClickAction;

private:
    void OnBind() override;
    void OnCreate() override;
    void SetItem(const core::FeatureItem* item);
    void ShowTimer(bool show);

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> clock;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> tryOnButton;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> tryOnText;
    engine::Ref<engine::Node> timerContainer;

    engine::DateTime _arrivalTime;
    const core::FeatureItem* _item = nullptr;
};

}  // namespace progression
