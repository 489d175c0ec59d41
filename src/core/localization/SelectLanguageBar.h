#pragma once

#include <string>
#include <vector>

#include "core/utility/Initializable.h"
#include "engine/scene/Template.h"

namespace core {

class ScrollableArea;
class SelectBarItem;

// Shows the current language, and drops down a list of the others.
//
// Layout: "row", the template of a SelectBarItem.
class SelectLanguageBar final : public Initializable {
public:
    // Moves that language's row into the bar and lines the others up in the list.
    void SelectId(const std::string& id);
    void OnOptionClick(const std::string& id);
    void OnShowOptionsButtonClick();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnDisable() override { ShowOptions(false); }
    void _init() override;

    void AddRow(const std::string& id, const std::string& name);
    void FitScrollArea();
    void ShowOptions(bool shown);

    engine::Template row;
    engine::Ref<engine::Node> selectedItemContainer;
    engine::Ref<engine::Node> optionsContainer;
    engine::Ref<engine::Node> clickToCloseOptionsObject;
    engine::Ref<ScrollableArea> scrollableArea;
    std::vector<engine::Ref<SelectBarItem>> items;
    bool maximized = false;
};

}  // namespace core
