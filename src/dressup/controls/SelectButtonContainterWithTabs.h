#pragma once

#include "dressup/controls/SelectButtonsContainer.h"

namespace core {
class LocalizableText;
}  // namespace core

namespace dressup {

// The category strip. It keeps a list of items for each tab, and is built only by SelectTab. A tab of one category
// would leave its button alone in an empty band, so the "caption" beside it then says what the tab is for; that button
// stays at the start of the strip even where short rows stand in its middle.
//
// Layout: "captions", a text key for each tab in order; an empty one shows no caption.
class SelectButtonContainterWithTabs final : public SelectButtonsContainer {
public:
    void InitTabs(int count);
    // An index that no tab has is ignored, here and in SelectTab.
    void AddItemToTab(int tabIndex, engine::Sprite sprite, std::optional<engine::Color> color, int option,
                      std::string name, AvailabilityCheck availabilityCheck = {});
    void SelectTab(int tabIndex, bool rebuild, std::string_view nameToSelect = {});
    int CurrentTabIndex() const { return currentTabIndex; }

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnStart() override {}
    bool CentersWhenShort() const override;
    bool HasTab(int index) const;
    bool HasCaption() const;
    void ShowCaption();

    std::vector<std::vector<SelectButtonContainerItem>> tabs;
    int currentTabIndex = 0;
    std::vector<std::string> captions;
    engine::Ref<core::LocalizableText> caption;
};

}  // namespace dressup
