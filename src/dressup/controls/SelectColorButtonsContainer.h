#pragma once

#include <optional>
#include <vector>

#include "dressup/controls/ButtonStrip.h"

namespace dressup {

// Equal but for rounding. Alpha counts.
bool SameColor(engine::Color a, engine::Color b);

// A strip of colour swatches, whose nodes are named "swatch1", "swatch2" and so on.
//
// Layout: "SelectFirstOnInit" (false), and those of ButtonStrip.
class SelectColorButtonsContainer final : public ButtonStrip {
public:
    SelectColorButtonsContainer();

    engine::Event<engine::Color> OnSelect;
    bool NoCallBack = false;

    void AddColor(engine::Color color) { colors.push_back(color); }
    // A text that is no colour is left out.
    void AddColor(std::string_view html);
    void Init(std::optional<engine::Color> colorToSelect = {});
    // A built strip forgets its colours too.
    void Clear();
    void ReInit();

    // Selects the swatch of that colour and answers it, if there is one.
    engine::Ref<SelectButton> SelectColor(std::optional<engine::Color> color);
    // Marks the swatch of that colour, or none, and raises nothing.
    void ShowColor(engine::Color color);
    void UnSelect() { DropSelection(); }
    void SelectPrevious();
    void SetOutlineColor(engine::Color color);

private:
    void Configure(engine::Settings& settings) override;
    void OnStart() override { Init(); }
    void OnButtonClick(engine::Ref<SelectButton> button) override;

    std::vector<engine::Color> colors;
    bool SelectFirstOnInit = false;
};

}  // namespace dressup
