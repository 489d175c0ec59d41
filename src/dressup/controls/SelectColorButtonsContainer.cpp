/*
 * Builds a strip of colour buttons and reports which colour is chosen. Colours collect in a list
 * first and become buttons when Init runs, so they must be added before it. Selecting in code can
 * be kept quiet: ShowColor and SelectPrevious each set a flag around the Select call, and
 * OnButtonClick reads both flags before it raises OnSelect.
 */
#include "dressup/controls/SelectColorButtonsContainer.h"

#include <algorithm>
#include <utility>

#include "core/controls/ScrollableAreaHorizontal.h"
#include "core/logging/DebugLog.h"
#include "engine/scene/Settings.h"

namespace dressup {

ENGINE_COMPONENT(SelectColorButtonsContainer);

namespace {

constexpr float DEFAULT_DISTANCE = 73;

}  // namespace

bool SameColor(engine::Color a, engine::Color b) {
    const engine::Color gap = a - b;
    // The squared distance over the four channels. A gap of 0.000005 in one channel gives 2.5e-11
    // and still counts as equal, while 0.0001 gives 1e-8 and does not.
    return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < 1e-10F;
}

SelectColorButtonsContainer::SelectColorButtonsContainer() : ButtonStrip(DEFAULT_DISTANCE) {}

void SelectColorButtonsContainer::Configure(engine::Settings& settings) {
    ButtonStrip::Configure(settings);
    settings.Read("SelectFirstOnInit", SelectFirstOnInit);
}

void SelectColorButtonsContainer::AddColor(std::string_view html) {
    if (const auto color = engine::Color::ParseHtml(html)) AddColor(*color);
}

void SelectColorButtonsContainer::Init(std::optional<engine::Color> colorToSelect) {
    // The order of the two tests matters: with no colours the flag stays unset, so a later call
    // can still build the strip once colours have been added.
    if (colors.empty() || std::exchange(_initialized, true)) return;
    core::DebugLog::Log("SelectColorButtonsContainer.Init");
    selectedButton = nullptr;
    for (const engine::Color color : colors) {
        const engine::Ref<SelectButton> swatch = AppendButton();
        swatch->SetColor(color, false);
        swatch->GetNode().SetName("swatch" + std::to_string(buttons.size()));
    }
    // A requested colour that has no swatch is treated like no request, and the first button steps
    // in if the layout asks for it.
    if (!SelectColor(colorToSelect) && SelectFirstOnInit) FirstButton()->Select();
    // Set after the selection above, so that SelectPrevious leads to the first button until
    // another choice is made.
    previousSelectedButton = FirstButton();

    ResetMinScroll();
    JumpTo(selectedButton ? -selectedButton->AnchoredPosition().x : scrollableArea->MaxScroll());
}

void SelectColorButtonsContainer::Clear() {
    // Colours waiting for their first build survive this, which is why ReInit can also serve as
    // the first build.
    if (!_initialized) return;
    colors.clear();
    ReleaseButtons();
}

void SelectColorButtonsContainer::ReInit() {
    Clear();
    Init();
}

engine::Ref<SelectButton> SelectColorButtonsContainer::SelectColor(std::optional<engine::Color> color) {
    if (!color) return nullptr;
    core::DebugLog::Log("SelectColor " + color->ToHexRgba());
    const auto found = std::ranges::find_if(
        buttons, [&color](const auto& swatch) { return SameColor(swatch->ButtonColor(), *color); });
    if (found == buttons.end()) return nullptr;

    core::DebugLog::Log("SelectColor Yeah " + color->ToHexRgba());
    engine::Ref<SelectButton> swatch = *found;  // A copy, as selecting may rebuild the strip.
    swatch->Select();
    return swatch;
}

void SelectColorButtonsContainer::ShowColor(engine::Color color) {
    // The old value is put back instead of false, so a strip that its owner had already silenced
    // stays silent.
    const bool before = std::exchange(NoCallBack, true);
    if (!SelectColor(color)) UnSelect();
    NoCallBack = before;
}

void SelectColorButtonsContainer::SelectPrevious() {
    if (!previousSelectedButton) {
        UnSelect();
        return;
    }
    const bool before = std::exchange(NeedCallback, false);
    previousSelectedButton->Select();
    NeedCallback = before;
}

void SelectColorButtonsContainer::SetOutlineColor(engine::Color color) {
    for (const auto& swatch : buttons) swatch->SetFrameColor(color);
}

void SelectColorButtonsContainer::OnButtonClick(engine::Ref<SelectButton> button) {
    // Choosing the current swatch again raises nothing.
    if (button == selectedButton) return;
    MoveSelectionTo(button);
    if (!NoCallBack && NeedCallback) OnSelect.Raise(button->ButtonColor());
}

}  // namespace dressup
