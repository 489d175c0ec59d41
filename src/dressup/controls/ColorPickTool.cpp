/*
 * Keeps three sliders, a palette and a row of part buttons in step with one current colour, and
 * writes that colour to the doll through the editor. A palette or part tap goes through SetColor,
 * which moves the sliders and then rebuilds the colour from them, while a slider's own change goes
 * straight to that rebuilding. Opening the panel or undoing takes a quiet path that moves the
 * controls and leaves the doll alone. The category and the part index say where a colour goes, so
 * both must be right before UpdateColor runs.
 */
#include "dressup/controls/ColorPickTool.h"

#include <algorithm>
#include <array>

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "dressup/controls/SelectColorButtonsContainer.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "progression/diary/DiaryTasksManager.h"

namespace dressup {

ENGINE_COMPONENT(ColorPickTool);

namespace {

constexpr std::array PALETTE{"#fb82a1", "#ff4d77", "#fcb081", "#ff7d5c", "#ffeb74", "#ffd24d", "#adff96", "#84df58",
                             "#71f7ff", "#22ccff", "#81a0fd", "#666ffd", "#b987fd", "#974ffd", "#f581f4", "#ee52d4"};

// The same number serves the slider and the colour although they run in opposite directions, since
// 1 - 0.5 is 0.5.
constexpr float HALF_SATURATED = 0.5F;

}  // namespace

void ColorPickTool::OnBind() {
    SlidingPanel::OnBind();
    hueSlider = Require<engine::Slider>("hueSlider");
    saturationSlider = Require<engine::Slider>("saturationSlider");
    valueSlider = Require<engine::Slider>("valueSlider");
    saturatiosaturationSliderImage = Require<engine::Image>("saturationSlider/gradient");
    valueSliderImage = Require<engine::Image>("valueSlider/gradient");
    chosenColorViewImage = Require<engine::Image>("chosenColor");
    selectColorButtonsContainer = Require<SelectColorButtonsContainer>("palette");

    const engine::Ref<engine::Node> partRow = Require("partButtons");
    // The order of this list matters: a button's place in it, counted from the end, gives the
    // index of its part.
    selectColorableElementButtons = partRow->GetAllInChildren<SelectButton>();
    hiddenWhileSliding.push_back(partRow);
}

void ColorPickTool::_init() {
    SlidingPanel::_init();
    for (const std::string_view html : PALETTE) selectColorButtonsContainer->AddColor(html);
    selectColorButtonsContainer->OnSelect.Subscribe(this, &ColorPickTool::SetColor);
    selectColorButtonsContainer->ReInit();
    selectColorButtonsContainer->SetOutlineColor(core::Configuration().additionalDarkColor);

    for (const auto& button : selectColorableElementButtons) {
        button->OnClick.Subscribe(this, &ColorPickTool::OnSelectColorableElementButtonClick);
    }
    // The new value is dropped because UpdateColor reads all three sliders anyway.
    hueSlider->onValueChanged.Subscribe(this, [this](float /*value*/) { UpdateHue(); });
    saturationSlider->onValueChanged.Subscribe(this, [this](float /*value*/) { UpdateSaturation(); });
    valueSlider->onValueChanged.Subscribe(this, [this](float /*value*/) { UpdateValue(); });
    // Only the release is subscribed here; the press arrives from ColorSliderDownDetector, which
    // calls ColorSliderDown.
    for (const auto& slider : {hueSlider, saturationSlider, valueSlider}) {
        slider->onReleased.Subscribe(this, &ColorPickTool::ColorSliderUp);
    }
}

void ColorPickTool::Prepare(const std::string& category, engine::Color firstColor) {
    Init();
    _category = category;
    SetColorWithoutNotify(firstColor);
    // The editor counts the parts of the item that was tapped last, which says nothing about the skin.
    ShowPartButtons(Doll::IsSkin(_category) ? 1 : colorableItemNumber);
    Editor().UpdateTempUndoDollData();
}

void ColorPickTool::HideAnimation() {
    SlidingPanel::HideAnimation();
    SendColorChangeToDairyManager();
}

void ColorPickTool::OnCloseClick() {
    Editor().ShowColorPickTool(false, true);
}

void ColorPickTool::ResetMinScroll() {
    selectColorButtonsContainer->ResetMinScroll();
}

// The report goes out before the category changes, so that it carries the colours of the item that
// was being edited. A hidden panel keeps its old part buttons, as Prepare sets them when it opens.
void ColorPickTool::SetCategory(const std::string& category, bool sendTaskComplete) {
    if (sendTaskComplete && !_category.empty()) SendColorChangeToDairyManager();
    _category = category;
    if (ActiveSelf()) ShowPartButtons(WornPartCount());
}

void ColorPickTool::SendColorChangeToDairyManager() {
    core::Game().diaryTasksManager->OnItemChangeColor(Editor().DollDataEditingRightNow(),
                                                      Editor().GetElementColors(_category));
}

int ColorPickTool::WornPartCount() const {
    return static_cast<int>(Editor().GetElementColors(_category).size());
}

// The parts take the last buttons of the row.
void ColorPickTool::ShowPartButtons(int count) {
    partCount = count;
    selectedButtonIndex = 0;
    selectedButton = nullptr;
    // Starts below zero by the number of spare buttons. With 5 buttons and 3 parts it starts at
    // -2, so the first two buttons are hidden and the third stands for part 0 and starts selected.
    int part = partCount - static_cast<int>(selectColorableElementButtons.size());
    for (const auto& button : selectColorableElementButtons) {
        // With one part or none there is nothing to choose: the whole row is hidden and the index
        // stays 0.
        const bool shown = partCount > 1 && part >= 0;
        button->SetActive(shown);
        button->Deselect();
        if (shown && part == 0) {
            selectedButton = button;
            button->Select(true);
        }
        // Counting up before the label is set makes labels start at 1 while part indices start at
        // 0.
        ++part;
        button->SetText(std::to_string(part));
        button->GetNode().SetName(shown ? "part" + std::to_string(part) : "spare");
    }
}

void ColorPickTool::OnSelectColorableElementButtonClick(engine::Ref<SelectButton> button) {
    if (button == selectedButton) return;
    if (selectedButton) selectedButton->Deselect();
    selectedButton = button;

    // The inverse of the count in ShowPartButtons. With 5 buttons and 3 parts, the third button is
    // 3 from the end and gives 3 - 3 = 0, and the last is 1 from the end and gives 2.
    const auto fromEnd = selectColorableElementButtons.end() - std::ranges::find(selectColorableElementButtons, button);
    selectedButtonIndex = partCount - static_cast<int>(fromEnd);
    core::DebugLog::LogFormat("SelectColorableElement: {}", selectedButtonIndex);
    // SetColor also writes to the doll, so the index must already point at the new part, or that
    // part's colour would land on the previous one.
    SetColor(Editor().GetSelectedElementColor(_category, selectedButtonIndex));
}

void ColorPickTool::SetColor(engine::Color value) {
    // Picking the colour that is already current leaves the undo data as it was. When the colour
    // differs, the undo data is updated before UpdateColor touches the doll.
    if (!SameColor(value, color)) {
        color = value;
        Editor().UpdateUndoDollData();
    }
    // The sliders must move first, because UpdateColor takes the colour from them and not from the
    // argument.
    UpdateVisuals();
    UpdateColor();
    Editor().UpdateTempUndoDollData();
}

void ColorPickTool::ResetSelectedColor() {
    // The undo may have brought back another item.
    if (WornPartCount() != partCount) ShowPartButtons(WornPartCount());
    const engine::Color partColor = Editor().GetSelectedElementColor(_category, selectedButtonIndex);
    core::DebugLog::Log("ResetSelectedColor " + partColor.ToHexRgba());
    // An item without parts has no part colour to show, so the category's own colour stands in.
    // The quiet setter keeps the undone doll as it is.
    SetColorWithoutNotify(partCount == 0 ? Editor().GetElementColor(_category) : partColor);
    Editor().UpdateTempUndoDollData();
}

void ColorPickTool::SetColorWithoutNotify(engine::Color value) {
    color = value;
    UpdateVisuals();
}

void ColorPickTool::SetColorForButtons(engine::Color value) {
    color = value;
    core::DebugLog::Log("SetColorForButtons " + value.ToHexRgba());
    selectColorButtonsContainer->ShowColor(value);
    ShowChosenColor();
}

// The sliders are set without notifying, since a change event after the first one would build a
// colour from one new and two old values and put it on the doll.
void ColorPickTool::UpdateVisuals() {
    const engine::Hsv hsv = color.ToHsv();
    hueSlider->SetValueWithoutNotify(hsv.h);
    // The slider is inverted: a saturation of 0.8 puts it at 0.2, and UpdateColor turns that back
    // into 0.8.
    saturationSlider->SetValueWithoutNotify(1 - hsv.s);
    valueSlider->SetValueWithoutNotify(hsv.v);
    UpdateHueColor();
    SetColorForButtons(color);
}

// At white, moving the hue would change nothing, so the saturation slider first jumps to the
// middle. This must precede UpdateColor, which reads it.
void ColorPickTool::UpdateHue() {
    // White has no hue to show.
    if (saturationSlider->Value() == 1 && valueSlider->Value() == 1) saturationSlider->SetValue(HALF_SATURATED);
    UpdateHueColor();
    UpdateColor();
}

void ColorPickTool::UpdateHueColor() {
    // Full saturation and value show the pure hue, whatever the other two sliders say.
    saturatiosaturationSliderImage->SetColor(engine::Color::FromHsv({hueSlider->Value(), 1, 1}));
}

// The one place here that colours the doll. With an empty category only the panel's own pictures
// change.
void ColorPickTool::UpdateColor() {
    color = engine::Color::FromHsv({hueSlider->Value(), 1 - saturationSlider->Value(), valueSlider->Value()});
    ShowChosenColor();
    if (!_category.empty()) Editor().SetSelectedElementColor(_category, selectedButtonIndex, color);
}

void ColorPickTool::ShowChosenColor() {
    chosenColorViewImage->SetColor(color);
    // The gradient takes the current hue and saturation at full value, so it does not darken as
    // the value slider moves.
    valueSliderImage->SetColor(engine::Color::FromHsv({hueSlider->Value(), 1 - saturationSlider->Value(), 1}));
}

// Slider changes make no undo calls of their own, so a drag of many small changes touches the undo
// data only here and in ColorSliderUp.
void ColorPickTool::ColorSliderDown() {
    core::DebugLog::Log("ColorSliderDown");
    Editor().UpdateUndoDollData();
    // The doll may have changed under the open panel, and undoing the drag must not take that back too.
    Editor().UpdateTempUndoDollData();
}

void ColorPickTool::ColorSliderUp() {
    core::DebugLog::Log("ColorSliderUp");
    // The temporary data still dates from the press and must be used before the next line renews
    // it, otherwise the undo step would hold the doll as it is after the drag.
    Editor().SetUndoDollDataToTemp();
    Editor().UpdateTempUndoDollData();
}

}  // namespace dressup
