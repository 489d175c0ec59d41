/*
 * Builds a row of buttons from a list of items and keeps track of the selected one. A button's
 * click arrives in OnButtonClick, which moves the selection, scrolls to the button and raises
 * OnSelect with its name. Code that selects a button with a plain Select takes the same path,
 * while Select(true) only lights the frame. Two flags are switched for a limited scope along the
 * way: needScroll holds the strip still, and selectingItself tells listeners that the choice
 * wasn't the player's.
 */
#include "dressup/controls/SelectButtonsContainer.h"

#include <algorithm>
#include <utility>

#include "core/controls/ScrollableAreaHorizontal.h"
#include "core/logging/DebugLog.h"
#include "engine/data/Lists.h"
#include "engine/scene/Settings.h"

namespace dressup {

ENGINE_COMPONENT(SelectButtonsContainer);

namespace {

constexpr float DEFAULT_DISTANCE = 180;
constexpr float EDGE_GAP = 5;

// Gives a flag a value until the end of the scope.
class ScopedFlag {
public:
    // Remembers the value found, not merely its opposite, so nested scopes each put back what they
    // met, on early returns too.
    ScopedFlag(bool& flag, bool value) : flag(flag), before(std::exchange(flag, value)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag = before; }

private:
    bool& flag;
    bool before;
};

}  // namespace

SelectButtonsContainer::SelectButtonsContainer() : ButtonStrip(DEFAULT_DISTANCE) {}

void SelectButtonsContainer::Configure(engine::Settings& settings) {
    ButtonStrip::Configure(settings);
    settings.Read("UseInnerImages", UseInnerImages);
    settings.Read("selectFirstIfSelectedClicked", selectFirstIfSelectedClicked);
}

void SelectButtonsContainer::AddItem(engine::Sprite sprite, std::optional<engine::Color> color, int option) {
    items.push_back({std::move(sprite), color, option, {}, {}});
}

void SelectButtonsContainer::Init(std::string_view nameToSelect) {
    // Marked as built before any work, so the Init in OnStart does nothing when the owner has
    // already built the strip.
    if (std::exchange(_initialized, true)) return;
    // The name may be that of a pooled button, which is about to get another.
    const std::string name(nameToSelect);
    for (const SelectButtonContainerItem& item : items) {
        if (!item.availabilityCheck || item.availabilityCheck(item.name)) AddButtonFor(item);
    }
    ResetMinScroll();
    // The highest scroll value is the start of the strip.
    JumpTo(scrollableArea->MaxScroll());
    SelectAfterBuild(name);
    if (needCentering) ScrollToSelectedButton();
}

void SelectButtonsContainer::AddButtonFor(const SelectButtonContainerItem& item) {
    // Must be asked before AppendButton, after which the row is no longer empty.
    const bool isNone = firstIsNone && buttons.empty();
    const engine::Ref<SelectButton> button = AppendButton();
    button->SetSprite(item.sprite, UseInnerImages, UseSmallImages && !isNone);
    if (item.color) button->SetColor(*item.color, UseInnerImages);
    // Called for old items too, since a reused button may still show the mark.
    button->ShowOptionalElement(0, item.option == OPTION_NEW);
}

void SelectButtonsContainer::SelectAfterBuild(std::string_view name) {
    // A reused button may be the one selected before. Without this reset OnButtonClick would take
    // its selection for a second tap and report nothing.
    selectedButton = previousSelectedButton = nullptr;
    if (name == NOTHING || buttons.empty()) return;

    const ScopedFlag still(needScroll, false);
    const ScopedFlag itself(selectingItself, true);
    const engine::Ref<SelectButton> named = GetbuttonByName(name);
    (named ? named : FirstButton())->Select();
    previousSelectedButton = FirstButton();
}

void SelectButtonsContainer::Clear() {
    items.clear();
    // Sprites are handed back while the buttons still hold them, before the release.
    for (const auto& button : buttons) button->DisposeSprite(DisposeButtonSprite, UseInnerImages);
    ReleaseButtons();
}

void SelectButtonsContainer::ReInit() {
    Clear();
    Init();
}

engine::Ref<SelectButton> SelectButtonsContainer::GetbuttonByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(buttons, [name](const auto& button) { return button->ButtonName() == name; });
    return found == buttons.end() ? nullptr : *found;
}

std::string SelectButtonsContainer::SelectedButtonName() const {
    return selectedButton ? selectedButton->ButtonName() : std::string();
}

void SelectButtonsContainer::OnButtonClick(engine::Ref<SelectButton> button) {
    if (button == selectedButton) {
        // With the third button selected, another tap on it selects the first, and that Select
        // comes back into this method as an ordinary change. The strip doesn't scroll meanwhile. A
        // second tap on the first button does nothing.
        if (selectFirstIfSelectedClicked && button != FirstButton()) {
            const ScopedFlag still(needScroll, false);
            FirstButton()->Select();
        }
        return;
    }
    MoveSelectionTo(button);
    // Without NeedCallback the selection still moves, but the strip neither scrolls nor reports.
    if (!NeedCallback) return;
    if (needScroll) ScrollToCertainButton(button);
    // A copy, since a listener may rebuild the strip.
    OnSelect.Raise(SelectedButtonName());
}

void SelectButtonsContainer::SelectPrevious() {
    if (!previousSelectedButton) {
        DropSelection();
    } else if (previousSelectedButton != selectedButton) {
        MoveSelectionTo(previousSelectedButton);
        selectedButton->Select(true);
    }
}

void SelectButtonsContainer::SelectNone() {
    DropSelection();
    previousSelectedButton = nullptr;
}

void SelectButtonsContainer::SetSelectionTo(engine::Ref<SelectButton> button) {
    // Null or a button that isn't in this strip leaves the selection as it was.
    if (!engine::Holds(buttons, button)) return;
    DropSelection();
    button->Select(true);
    selectedButton = std::move(button);
}

void SelectButtonsContainer::ScrollToStart(bool needCallback) {
    JumpTo(scrollableArea->MaxScroll());
    if (buttons.empty()) return;
    const ScopedFlag itself(selectingItself, true);
    // Read before Select. If the first button was already selected, OnButtonClick ignores the
    // click and the report is raised by hand below; otherwise it has been raised already, and a
    // second would be a duplicate.
    const bool wasSelected = selectedButton == FirstButton();
    FirstButton()->Select();
    if (needCallback && wasSelected) OnSelect.Raise(SelectedButtonName());
}

void SelectButtonsContainer::ScrollToCertainButton(engine::Ref<SelectButton> button) {
    if (!button) return;
    const float shift = ShiftToShow(*button);
    if (needCentering) {
        JumpTo(scrollableArea->Value() + shift);
    } else if (shift != 0) {
        core::DebugLog::LogFormat("ButtonIsNotFullyVisible! {}", shift);
        scrollableArea->GlideTo(scrollableArea->Value() + shift);
    }
}

// How far the content must move to centre the button, or else just to bring it into view.
float SelectButtonsContainer::ShiftToShow(const SelectButton& button) const {
    // World distances are divided by the scale to get the units of the scroll value.
    const float scale = button.GetNode().WorldScale().x;
    const engine::Rect view = GetNode().WorldRect();
    const engine::Rect shown = button.GetNode().WorldRect();
    if (needCentering) return (view.Center().x - shown.Center().x) / scale;

    const float roomOnRight = (view.Max().x - shown.Max().x) / scale - EDGE_GAP;
    const float roomOnLeft = (shown.x - view.x) / scale - EDGE_GAP;
    // At scale 1, with a view from 0 to 1000, a button from 950 to 1130 gives 1000 - 1130 - 5 =
    // -135 and ends at 995. One starting at -20 gives 25 and ends up starting at 5. A button with
    // at least 5 units free on both sides gives 0. The right edge wins if both sides lack room.
    return roomOnRight < 0 ? roomOnRight : std::max(-roomOnLeft, 0.0F);
}

float SelectButtonsContainer::GetScroll() const {
    return scrollableArea->GetValue();
}

void SelectButtonsContainer::SetScroll(float value) {
    JumpTo(value);
}

void SelectButtonsContainer::PrepareToHide() {
    for (const auto& button : buttons) button->PrepareToHide();
}

}  // namespace dressup
