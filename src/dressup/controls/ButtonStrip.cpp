#include "dressup/controls/ButtonStrip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/controls/ScrollableAreaHorizontal.h"
#include "engine/scene/Settings.h"

namespace dressup {

void ButtonStrip::Configure(engine::Settings& settings) {
    settings.Read("selectButtonTemplate", selectButtonTemplate);
    settings.Read("distanceBetweenButtons", distanceBetweenButtons);
    settings.Read("maxScrollOffset", maxScrollOffset);
    settings.Read("centerWhenShort", centerWhenShort);
    settings.Read("wholeButtons", wholeButtons);
}

void ButtonStrip::OnBind() {
    scrollableArea = Require<core::ScrollableAreaHorizontal>("content");
}

engine::Ref<SelectButton> ButtonStrip::AppendButton() {
    if (!buttonsPool) buttonsPool.emplace(selectButtonTemplate);
    const engine::Ref<SelectButton> button = buttonsPool->GetObject();
    engine::Node& node = button->GetNode();
    node.SetParent(scrollableArea->GetRectTransform());
    // A badge that juts out must not be covered by the next button.
    node.SetSiblingIndex(0);
    node.SetLocalScale(1);
    node.SetAnchoredPosition({lastButtonPositionX, 0});
    button->Deselect();
    button->OnClick.Subscribe(this, &ButtonStrip::OnButtonClick);
    node.SetActive(true);

    lastButtonPositionX += distanceBetweenButtons;
    return buttons.emplace_back(button);
}

void ButtonStrip::ReleaseButtons() {
    for (const auto& button : buttons) {
        button->OnClick.Clear();
        button->SetActive(false);
        button->GetNode().SetName("spare");
    }
    buttons.clear();
    lastButtonPositionX = 0;
    _initialized = false;
}

engine::Ref<SelectButton> ButtonStrip::FirstButton() const {
    return buttons.empty() ? nullptr : buttons.front();
}

void ButtonStrip::MoveSelectionTo(engine::Ref<SelectButton> button) {
    if (selectedButton) selectedButton->Deselect();
    previousSelectedButton = std::exchange(selectedButton, std::move(button));
}

void ButtonStrip::DropSelection() {
    if (const auto button = std::exchange(selectedButton, nullptr)) button->Deselect();
}

void ButtonStrip::ResetMinScroll() {
    const float scale = scrollableArea->GetNode().WorldScale().x;
    const float span = scale > 0 ? GetNode().WorldRect().width / scale : 0;
    if (wholeButtons) SpreadOver(span);
    const float spare = span - lastButtonPositionX;
    // The row ends with its last button, short of the next step.
    const engine::Node* last = buttons.empty() ? nullptr : &buttons.back()->GetNode();
    const float centred = (span - (last ? last->AnchoredPosition().x + last->Size().x : 0)) / 2;
    const float start = CentersWhenShort() && centred > maxScrollOffset ? centred : maxScrollOffset;
    scrollableArea->SetMinScroll(spare, false);
    scrollableArea->SetMaxScroll(start, true);
    scrollableArea->CropScroll();
}

// With a whole number of steps to the span, a button that begins at the strip's edge leaves room for as many whole
// buttons as fit, and the gap after the last of them reaches the other edge. The start's offset must fit in a gap too.
void ButtonStrip::SpreadOver(float span) {
    if (buttons.empty() || span <= 0) return;
    const float width = buttons.front()->GetNode().Size().x;
    const float least = std::max(distanceBetweenButtons, width + maxScrollOffset);
    const float count = static_cast<float>(buttons.size());
    float step = distanceBetweenButtons;
    if (maxScrollOffset + (count - 1) * distanceBetweenButtons + width > span) {
        step = span / std::max(1.0F, std::floor(span / least));
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->GetNode().SetAnchoredPosition({static_cast<float>(i) * step, 0});
    }
    lastButtonPositionX = count * step;
}

void ButtonStrip::JumpTo(float position) {
    scrollableArea->StopMovement();
    scrollableArea->ScrollTo(engine::Clamp(position, scrollableArea->MinScroll(), scrollableArea->MaxScroll()));
}

}  // namespace dressup
