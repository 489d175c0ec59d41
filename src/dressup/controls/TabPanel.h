#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/utility/Initializable.h"
#include "engine/async/Event.h"

namespace dressup {

class MyTab;

// A row of headers, the MyTabs below its node, of which one is active. The first is chosen at set-up.
class TabPanel final : public core::Initializable {
public:
    // Also raised by a tap on the active header.
    engine::Event<const std::string&> OnSelectTab;
    // The last choice came from a tap. The owner clears it after use.
    bool clicked = false;

    // A tap on the blocked "food" header invites the player to get a pet instead.
    void OnTabClick(engine::Ref<MyTab> tab);
    void SelectTab(std::string_view name);
    std::string CurrentTabName() const;

    void ShowTab(int index) { SetTabShown(index, true); }
    void HideTab(int index) { SetTabShown(index, false); }
    void ShowTabByName(std::string_view name) { SetTabsShown(name, true); }
    void HideTabByName(std::string_view name) { SetTabsShown(name, false); }
    void BlockTabByName(std::string_view name, bool value);

private:
    void OnBind() override;
    void _init() override;
    void Choose(engine::Ref<MyTab> tab);
    void SetTabShown(int index, bool shown);
    void SetTabsShown(std::string_view name, bool shown);

    std::vector<engine::Ref<MyTab>> tabs;
    engine::Ref<MyTab> selectedTab;
    bool doNotSetClicked = false;
};

}  // namespace dressup
