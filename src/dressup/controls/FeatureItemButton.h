#pragma once

#include "dressup/controls/SelectButton.h"
#include "engine/data/DateTime.h"

namespace core {
struct FeatureItem;
struct GameConfiguration;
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
    void HideBuying();
    void PlayFlickerAnimation();

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
};

}  // namespace dressup
