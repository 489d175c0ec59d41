#pragma once

#include "core/controls/AbstractScrollableArea.h"

namespace core {

// Scrolls a strip of buttons. The maximum shows the strip's start.
//
// Layout: those of its base, where "useInertia" is true.
class ScrollableAreaHorizontal final : public AbstractScrollableArea {
public:
    ScrollableAreaHorizontal();

    float GetValue() const;
    engine::Ref<engine::Node> GetRectTransform() const { return &GetNode(); }
    void CropScroll() { ScrollIntoBounds(); }
    void SetSpeed(float value) { speed = value; }

    float MinScroll() const { return minScrollPosition; }
    float MaxScroll() const { return maxScrollPosition; }
    // Where the bounds would cross, `checkWithMax` holds the minimum back; otherwise the maximum gives way.
    void SetMinScroll(float value, bool checkWithMax);
    // Where the bounds would cross, `force` makes the minimum give way; otherwise the maximum is held back.
    void SetMaxScroll(float value, bool force);

    // Set while another component drags the content. Sliding and the return wait for it.
    bool ExternalDragging = false;

private:
    bool IsHeld() const override { return ExternalDragging || AbstractScrollableArea::IsHeld(); }
    float SpeedOf(float pixels) const override { return pixels / PixelsPerUnit(); }
};

}  // namespace core
