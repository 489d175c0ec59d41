#pragma once

#include "dressup/controls/SelectButtonsContainer.h"

namespace dressup {

// The category strip. It keeps a list of items for each tab, and is built only by SelectTab.
class SelectButtonContainterWithTabs final : public SelectButtonsContainer {
public:
    void InitTabs(int count);
    // An index that no tab has is ignored, here and in SelectTab.
    void AddItemToTab(int tabIndex, engine::Sprite sprite, std::optional<engine::Color> color, int option,
                      std::string name, AvailabilityCheck availabilityCheck = {});
    void SelectTab(int tabIndex, bool rebuild, std::string_view nameToSelect = {});
    int CurrentTabIndex() const { return currentTabIndex; }

private:
    void OnStart() override {}
    bool HasTab(int index) const;

    std::vector<std::vector<SelectButtonContainerItem>> tabs;
    int currentTabIndex = 0;
};

}  // namespace dressup
