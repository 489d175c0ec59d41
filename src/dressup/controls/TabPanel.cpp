/*
 * Keeps track of the chosen header in a row and announces it by name. Taps and SelectTab both end
 * in Choose, which stores the choice before raising the event, so a listener that asks for
 * CurrentTabName gets the new one.
 */
#include "dressup/controls/TabPanel.h"

#include <utility>

#include "core/game/GManager.h"
#include "dressup/controls/MyTab.h"
#include "progression/pets/NewPetCongratulationsWindow.h"

namespace dressup {

ENGINE_COMPONENT(TabPanel);

void TabPanel::OnBind() {
    tabs = GetNode().GetAllInChildren<MyTab>();
}

void TabPanel::_init() {
    for (const auto& tab : tabs) {
        // Earlier listeners are dropped, so that a header reports a tap to this panel alone.
        tab->OnClick.Clear();
        tab->OnClick.Subscribe(this, &TabPanel::OnTabClick);
    }
    if (!tabs.empty()) {
        // The first choice takes the path of a tap, and this flag keeps it from being counted as
        // one.
        doNotSetClicked = true;
        OnTabClick(tabs.front());
    }
}

void TabPanel::OnTabClick(engine::Ref<MyTab> tab) {
    // Leaves before anything changes, so the tab chosen earlier stays chosen.
    if (tab->Blocked() && tab->tabName == "food") {
        core::Game().newPetCongratulationsWindow->Show(engine::Sprite());
        return;
    }
    clicked = !std::exchange(doNotSetClicked, false);
    for (const auto& header : tabs) header->SetActive(header == tab);
    Choose(std::move(tab));
}

// A name that matches no header deactivates them all, raises nothing and keeps selectedTab.
void TabPanel::SelectTab(std::string_view name) {
    for (const auto& header : tabs) {
        const bool chosen = header->tabName == name;
        header->SetActive(chosen);
        if (chosen) Choose(header);
    }
}

void TabPanel::Choose(engine::Ref<MyTab> tab) {
    selectedTab = tab;
    // This reorders the nodes but not the tabs list, so the indices used by ShowTab and HideTab
    // keep their meaning.
    tab->GetNode().SetAsLastSibling();
    OnSelectTab.Raise(tab->tabName);
}

std::string TabPanel::CurrentTabName() const {
    return selectedTab ? selectedTab->tabName : std::string();
}

void TabPanel::SetTabShown(int index, bool shown) {
    // With three tabs, 0 to 2 work, while -1 and 3 are ignored.
    if (index >= 0 && std::cmp_less(index, tabs.size())) tabs[index]->GetNode().SetActive(shown);
}

void TabPanel::SetTabsShown(std::string_view name, bool shown) {
    for (const auto& tab : tabs) {
        if (tab->tabName == name) tab->GetNode().SetActive(shown);
    }
}

void TabPanel::BlockTabByName(std::string_view name, bool value) {
    for (const auto& tab : tabs) {
        if (tab->tabName == name) tab->SetBlocked(value);
    }
}

}  // namespace dressup
