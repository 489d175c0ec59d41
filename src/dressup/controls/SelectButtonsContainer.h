#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/controls/ButtonStrip.h"

namespace dressup {

// A strip with a button for each of its pictures. It reports the selected button's name and leaves the meaning to its
// listener. Add the items, then build it with Init; Clear it before filling it again.
//
// Layout: "UseInnerImages", "selectFirstIfSelectedClicked", and those of ButtonStrip.
class SelectButtonsContainer : public ButtonStrip {
public:
    // Given to Init, it selects no button.
    static constexpr std::string_view NOTHING = "nothing";
    static constexpr int OPTION_NEW = 1;

    using AvailabilityCheck = std::function<bool(const std::string&)>;

    struct SelectButtonContainerItem {
        engine::Sprite sprite;
        std::optional<engine::Color> color;
        int option = 0;
        std::string name;
        AvailabilityCheck availabilityCheck;  // Asked about the name; false leaves the button out.
    };

    SelectButtonsContainer();

    engine::Event<const std::string&> OnSelect;
    SelectButton::SpriteHandler DisposeButtonSprite;

    bool UseInnerImages = false;
    bool UseSmallImages = false;
    bool firstIsNone = false;  // The first picture is then never drawn small.
    bool selectFirstIfSelectedClicked = true;
    bool needScroll = true;
    bool needCentering = false;

    void AddItem(engine::Sprite sprite, std::optional<engine::Color> color = {}, int option = 0);
    // Builds once, and selects the button of that name or else the first, which raises OnSelect.
    void Init(std::string_view nameToSelect = {});
    void Clear();
    void ReInit();

    // True while OnSelect reports a choice that the strip made by itself. Nothing may be spent on such a choice.
    bool IsSelectingItself() const { return selectingItself; }

    engine::Ref<SelectButton> GetbuttonByName(std::string_view name) const;
    std::string SelectedButtonName() const;

    // These three raise nothing.
    void SelectPrevious();
    void SelectNone();
    void SetSelectionTo(engine::Ref<SelectButton> button);

    // Also selects the first button. With `needCallback` it is reported even when it was selected already.
    void ScrollToStart(bool needCallback);
    void ScrollToSelectedButton() { ScrollToCertainButton(selectedButton); }
    void ScrollToCertainButton(engine::Ref<SelectButton> button);
    float GetScroll() const;
    void SetScroll(float value);

    void PrepareToHide();

protected:
    void Configure(engine::Settings& settings) override;
    void OnStart() override { Init(); }

    std::vector<SelectButtonContainerItem> items;

private:
    void OnButtonClick(engine::Ref<SelectButton> button) override;
    void AddButtonFor(const SelectButtonContainerItem& item);
    void SelectAfterBuild(std::string_view name);
    float ShiftToShow(const SelectButton& button) const;

    bool selectingItself = false;
};

}  // namespace dressup
