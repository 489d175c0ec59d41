#pragma once

#include <string>
#include <vector>

#include "dressup/controls/SlidingPanel.h"
#include "engine/data/Color.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace dressup {

class SelectButton;
class SelectColorButtonsContainer;

// The colour panel: a palette, sliders for hue, saturation and value, and a numbered button for each part of an item
// that has several. Every change colours the doll at once, and a whole slider drag is one step to undo.
class ColorPickTool final : public SlidingPanel {
public:
    // Shows the colour of the category's first part, and changes nothing on the doll.
    void Prepare(const std::string& category, engine::Color firstColor);
    void HideAnimation() override;

    engine::Color Color() const { return color; }
    void SetColor(engine::Color value);
    // Shows the coloured part's colour again after an undo.
    void ResetSelectedColor();

    // An empty category colours nothing.
    void SetCategory(const std::string& category, bool sendTaskComplete);
    void SetColorableItemNumber(int count) { colorableItemNumber = count; }
    void SendColorChangeToDairyManager();
    void ResetMinScroll();

    void UpdateHue();
    void UpdateSaturation() { UpdateColor(); }
    void UpdateValue() { UpdateColor(); }
    void ColorSliderDown();
    void ColorSliderUp();

private:
    void OnBind() override;
    void _init() override;
    void OnCloseClick() override;

    int WornPartCount() const;
    void ShowPartButtons(int count);
    void OnSelectColorableElementButtonClick(engine::Ref<SelectButton> button);

    void SetColorWithoutNotify(engine::Color value);
    void SetColorForButtons(engine::Color value);
    void UpdateVisuals();
    void UpdateHueColor();
    void UpdateColor();
    void ShowChosenColor();

    engine::Ref<engine::Slider> hueSlider;
    engine::Ref<engine::Slider> saturationSlider;  // Runs from full colour to none.
    engine::Ref<engine::Slider> valueSlider;
    engine::Ref<engine::Image> saturatiosaturationSliderImage;
    engine::Ref<engine::Image> valueSliderImage;
    engine::Ref<engine::Image> chosenColorViewImage;
    engine::Ref<SelectColorButtonsContainer> selectColorButtonsContainer;
    std::vector<engine::Ref<SelectButton>> selectColorableElementButtons;
    engine::Ref<SelectButton> selectedButton;

    engine::Color color;
    std::string _category;
    int colorableItemNumber = 0;  // Of the item in the strip, on which the panel opens.
    int partCount = 0;            // Of what is being coloured now.
    int selectedButtonIndex = 0;
};

}  // namespace dressup
