#pragma once

#include <string>

#include "engine/data/DateTime.h"
#include "engine/scene/Component.h"

namespace core {
struct FeatureItem;
}  // namespace core

namespace dressup {

class FeatureItemButton;
class SelectButtonsContainer;

// Sits on the item strip and decides what choosing a tile means: most items are simply put on, and the others are
// bought, ordered, eaten or adopted. Only the player's own choice spends anything, never the strip's.
class PickOptionHandler final : public engine::Component {
public:
    void OnSelect(const std::string& buttonName);
    void OnStartDelivery(engine::DateTime arrival);

private:
    void OnCreate() override;

    // True when the item may now be put on.
    bool Obtain(core::FeatureItem& item);
    void Order(core::FeatureItem& item);
    void Feed(const core::FeatureItem& item);
    void Buy(const core::FeatureItem& item);
    bool Adopt(const core::FeatureItem& item);
    void Apply(const core::FeatureItem* item);

    void SelectQuietly(void (SelectButtonsContainer::*select)());
    engine::Ref<FeatureItemButton> SelectedTile() const;

    engine::Ref<SelectButtonsContainer> buttonsContainer;
    std::string selectedItemName;
    std::string selectedButtonName;
};

}  // namespace dressup
