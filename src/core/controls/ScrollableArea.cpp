/*
 * Fits the shared scrolling to a list whose axis comes from the layout. It starts out vertical and
 * without inertia, logs the places it is sent to, and leaves the movement to its base.
 */
#include "core/controls/ScrollableArea.h"

#include <algorithm>

#include "core/logging/DebugLog.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(ScrollableArea);

namespace {

constexpr float RETURN_SECONDS = 0.15F;

}  // namespace

ScrollableArea::ScrollableArea() : AbstractScrollableArea(Y, false, RETURN_SECONDS) {}

void ScrollableArea::Configure(engine::Settings& settings) {
    AbstractScrollableArea::Configure(settings);
    // Replaces the axis given in the constructor, so the axis is not final until the layout has
    // been read.
    axis = settings.Get("horizontal", false) ? X : Y;
}

void ScrollableArea::ScrollTo(float value, bool noModification) {
    DebugLog::LogFormat("ScrollTo: {}", value);
    if (!noModification && value < minScrollPosition) DebugLog::LogFormat("ScrollTo2: {}", Compressed(value));
    AbstractScrollableArea::ScrollTo(value, noModification);
}

void ScrollableArea::SetMaxScroll(float value) {
    maxScrollPosition = std::max(value, minScrollPosition);
    // A new range may make the slider needed or needless.
    RefreshSliderVisibility();
}

}  // namespace core
