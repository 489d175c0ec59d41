/*
 * Sets up the shared scrolling for a horizontal strip with inertia. The two setters for the bounds
 * keep the minimum from ending above the maximum, and a flag decides which of them gives way.
 */
#include "core/controls/ScrollableAreaHorizontal.h"

#include <algorithm>

#include "core/logging/DebugLog.h"

namespace core {

ENGINE_COMPONENT(ScrollableAreaHorizontal);

namespace {

constexpr float RETURN_SECONDS = 0.25F;

}  // namespace

ScrollableAreaHorizontal::ScrollableAreaHorizontal() : AbstractScrollableArea(X, true, RETURN_SECONDS) {}

float ScrollableAreaHorizontal::GetValue() const {
    DebugLog::LogFormat("rectTransform.anchoredPosition: ({}, {}) {}", Value(), GetNode().AnchoredPosition().y, Name());
    return Value();
}

void ScrollableAreaHorizontal::SetMinScroll(float value, bool checkWithMax) {
    // With a maximum of 100, a value of 150 gives a minimum of 100 when checked. Unchecked, both
    // bounds become 150.
    minScrollPosition = checkWithMax ? std::min(value, maxScrollPosition) : value;
    maxScrollPosition = std::max(maxScrollPosition, minScrollPosition);
}

void ScrollableAreaHorizontal::SetMaxScroll(float value, bool force) {
    // With a minimum of 100, a value of 50 leaves the maximum at 100. Forced, both bounds become
    // 50.
    maxScrollPosition = force ? value : std::max(value, minScrollPosition);
    minScrollPosition = std::min(minScrollPosition, maxScrollPosition);
    RefreshSliderVisibility();
}

}  // namespace core
