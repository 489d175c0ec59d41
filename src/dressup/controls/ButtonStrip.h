#pragma once

#include <optional>
#include <vector>

#include "core/utility/AbstactObjectPool.h"
#include "dressup/controls/SelectButton.h"

namespace core {
class ScrollableAreaHorizontal;
}  // namespace core

namespace dressup {

// A scrolling row of pooled buttons, at most one of them selected. It scrolls within its own node's width, and keeps
// its buttons in the scroll area "content". A button's pivot is its left end.
//
// Layout: "selectButtonTemplate", "distanceBetweenButtons", "maxScrollOffset", "centerWhenShort" (false): a row shorter
// than the strip stands in its middle, and "wholeButtons" (false): a row longer than the strip spreads its buttons a
// little, so that at its start, at its end and scrolled to any button it shows only whole buttons, whatever the
// screen's width.
class ButtonStrip : public engine::Component {
public:
    const std::vector<engine::Ref<SelectButton>>& GetButtons() const { return buttons; }
    engine::Ref<SelectButton> SelectedButton() const { return selectedButton; }

    // For after the screen's width has changed.
    void ResetMinScroll();

    float distanceBetweenButtons;
    float maxScrollOffset = 0;  // The scroll position of the strip's start.
    bool NeedCallback = true;   // While false, a change of selection raises nothing.

protected:
    explicit ButtonStrip(float distanceBetweenButtons) : distanceBetweenButtons(distanceBetweenButtons) {}

    void Configure(engine::Settings& settings) override;
    void OnBind() override;

    virtual void OnButtonClick(engine::Ref<SelectButton> button) = 0;
    virtual bool CentersWhenShort() const { return centerWhenShort; }

    engine::Ref<SelectButton> AppendButton();
    void ReleaseButtons();
    engine::Ref<SelectButton> FirstButton() const;
    void MoveSelectionTo(engine::Ref<SelectButton> button);
    void DropSelection();
    // Brings the strip to rest there, or as near as its bounds allow.
    void JumpTo(float position);

    std::vector<engine::Ref<SelectButton>> buttons;
    engine::Ref<SelectButton> selectedButton;
    engine::Ref<SelectButton> previousSelectedButton;
    engine::Ref<core::ScrollableAreaHorizontal> scrollableArea;
    bool _initialized = false;

private:
    std::optional<core::AbstactObjectPool<SelectButton>> buttonsPool;
    engine::Template selectButtonTemplate;
    void SpreadOver(float span);

    float lastButtonPositionX = 0;
    bool centerWhenShort = false;
    bool wholeButtons = false;
};

}  // namespace dressup
