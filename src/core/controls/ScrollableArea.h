#pragma once

#include "core/controls/AbstractScrollableArea.h"

namespace core {

// Scrolls a list in a window along either axis: the languages, the deliveries, the log.
//
// Layout: "horizontal" (false), and those of its base, where "useInertia" is false.
class ScrollableArea final : public AbstractScrollableArea {
public:
    ScrollableArea();

    void ScrollTo(float value, bool noModification = false) override;
    void CheckScrollInBounds() { ScrollIntoBounds(); }

    float GetMinScroll() const { return minScrollPosition; }
    float GetMaxScroll() const { return maxScrollPosition; }
    void SetMinScroll(float value) { minScrollPosition = value; }
    // Never below the minimum.
    void SetMaxScroll(float value);

    void SetVisibleAreaHeight(float value) { visibleArea.y = value; }

private:
    void Configure(engine::Settings& settings) override;
    float SpeedOf(float pixels) const override { return pixels; }
};

}  // namespace core
