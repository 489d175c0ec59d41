/*
 * Holds a separate item list for each tab and shows one at a time through the base strip. InitTabs
 * comes first, then AddItemToTab, and SelectTab with a rebuild copies a list into the base's items
 * and builds the buttons from it.
 */
#include "dressup/controls/SelectButtonContainterWithTabs.h"

#include <algorithm>
#include <utility>

#include "core/localization/LocalizableText.h"
#include "core/logging/DebugLog.h"
#include "engine/scene/Settings.h"

namespace dressup {

ENGINE_COMPONENT(SelectButtonContainterWithTabs);

void SelectButtonContainterWithTabs::Configure(engine::Settings& settings) {
    SelectButtonsContainer::Configure(settings);
    settings.Read("captions", captions);
}

void SelectButtonContainterWithTabs::OnBind() {
    SelectButtonsContainer::OnBind();
    caption = Require<core::LocalizableText>("caption");
}

void SelectButtonContainterWithTabs::InitTabs(int count) {
    // Drops the lists of all earlier tabs as well; a negative count gives no tabs.
    tabs.assign(std::max(count, 0), {});
}

bool SelectButtonContainterWithTabs::HasTab(int index) const {
    return index >= 0 && std::cmp_less(index, tabs.size());
}

void SelectButtonContainterWithTabs::AddItemToTab(int tabIndex, engine::Sprite sprite,
                                                  std::optional<engine::Color> color, int option, std::string name,
                                                  AvailabilityCheck availabilityCheck) {
    if (!HasTab(tabIndex)) return;
    tabs[tabIndex].push_back({std::move(sprite), color, option, std::move(name), std::move(availabilityCheck)});
}

void SelectButtonContainterWithTabs::SelectTab(int tabIndex, bool rebuild, std::string_view nameToSelect) {
    if (!HasTab(tabIndex)) return;
    // Clear empties items, so it must run before the tab's list is copied there. The copy leaves
    // the tab's own list whole for the next visit. Without a rebuild the present buttons stay.
    if (rebuild) Clear();
    currentTabIndex = tabIndex;
    items = tabs[tabIndex];
    core::DebugLog::LogFormat("SelectTab {}, count:{}", tabIndex, items.size());
    if (rebuild) {
        core::DebugLog::Log("ReInit");
        Init(nameToSelect);
        // Has to follow Init, because HasCaption counts the buttons built.
        ShowCaption();
    }
}

bool SelectButtonContainterWithTabs::HasCaption() const {
    // Buttons are counted, not items: a tab of two items, one refused by its availability check,
    // has one button and so shows its caption.
    return buttons.size() == 1 && std::cmp_less(currentTabIndex, captions.size()) && !captions[currentTabIndex].empty();
}

bool SelectButtonContainterWithTabs::CentersWhenShort() const {
    return SelectButtonsContainer::CentersWhenShort() && !HasCaption();
}

void SelectButtonContainterWithTabs::ShowCaption() {
    const bool alone = HasCaption();
    if (alone) caption->SetKey(captions[currentTabIndex]);
    caption->SetActive(alone);
}

}  // namespace dressup
