#pragma once

#include "core/configuration/ISettableConfiguration.h"
#include "core/game/Listeners.h"
#include "dressup/controls/SelectButton.h"
#include "engine/data/DateTime.h"

namespace core {
class AnimationObject;
class ScrollableAreaHorizontal;
struct FeatureItem;
}  // namespace core

namespace progression {
struct ItemTagInfo;
class TagView;
}  // namespace progression

namespace dressup {

// An item's tile. Its badges say what a tap will cost or bring, and its picture can be dragged up onto the doll; a
// drag in any other direction scrolls the strip. A tile is reused, so each new picture starts it afresh.
//
// Its node is named after the item, whichever variation it shows, unless the layout sets "namedAfterVariation".
class FeatureItemButton final : public SelectButton,
                                public core::IUpdatableOncePerSecond,
                                public core::ISettableConfigurationPrefab,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    // The latest selection of any tile came from dragging its picture onto the doll.
    static inline bool LastWasDrag = false;

    void SetSprite(const engine::Sprite& sprite, bool inner, bool small) override;
    engine::Sprite GetInnerImageSprite() const;
    engine::Ref<engine::Image> GetInnerImage() const { return innerImage; }

    void ShowDeliveryInProgress(engine::DateTime arrival);
    void SetArrived();
    void UpdateOncePerSecond() override;

    void HideBuying();
    void PlayFlickerAnimation();

    void UpdateTagIcon();
    // The item's tag that the running event, or else the doll's diary, asks for. Null when there is none.
    const progression::ItemTagInfo* IsTagRequired() const;

    void SetConfiguration(const core::GameConfiguration& configuration) override;
    void FillConfiguration(core::GameConfiguration& configuration) const;

    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void FinishDragging() { _dragging = false; }
    void PrepareToHide() override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { PrepareToHide(); }

    void ResetBadges();
    void ShowBadges();
    void ShowAccessBadge();
    void ShowPrice(engine::Image& currencyIcon);
    void LiftPicture();

    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> deliveryNeededIcon;
    engine::Ref<engine::Image> deliveryInProgressIcon;
    engine::Ref<engine::Image> newItemIcon;
    engine::Ref<engine::Image> deliveredIcon;
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::Image> diamondIcon;
    engine::Ref<engine::Image> heartIcon;
    engine::Ref<engine::Image> priceBG;
    engine::Ref<engine::Image> wonPriseIcon;
    engine::Ref<engine::Text> deliveryTimeLeftText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Node> tagIconContainer;
    engine::Ref<progression::TagView> _spawnedTag;

    const core::FeatureItem* _fi = nullptr;  // Null on the tile for wearing nothing.
    engine::DateTime _arrivalTime;
    engine::Color bgImageColor;
    engine::Color inaccecableItemColor;
    std::weak_ptr<core::AnimationObject> flicker;
    bool namedAfterVariation = false;

    // A drag holds one of the two: the lifted picture or the strip.
    bool _dragging = false;
    engine::Ref<engine::Node> dragObject;
    engine::Ref<core::ScrollableAreaHorizontal> draggedArea;
};

}  // namespace dressup
