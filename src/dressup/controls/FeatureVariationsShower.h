#pragma once

#include <string>

#include "dressup/controls/SlidingPanel.h"

namespace core {
struct FeatureItem;
}  // namespace core

namespace dressup {

class SelectButtonsContainer;

// The panel with the variations of one item. Choosing one puts it on the doll and on the item's tile.
class FeatureVariationsShower final : public SlidingPanel {
public:
    // The item belongs to the catalogue, which outlives the panel.
    void Prepare(const core::FeatureItem& item);
    void HideAnimation() override;
    // Marks the variation that the doll wears, after an undo.
    void UpdateSelection();
    void OnSelect(const std::string& buttonName);

private:
    void OnBind() override;
    void _init() override;
    void OnCloseClick() override;

    engine::Ref<SelectButtonsContainer> buttonsContainer;
    const core::FeatureItem* currentFeatureItem = nullptr;
};

}  // namespace dressup
