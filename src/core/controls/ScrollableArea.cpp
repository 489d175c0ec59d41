#include "core/controls/ScrollableArea.h"

#include <algorithm>

#include "engine/data/Log.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(ScrollableArea);

namespace {

constexpr float RETURN_SECONDS = 0.15F;

}  // namespace

ScrollableArea::ScrollableArea() : AbstractScrollableArea(Y, false, RETURN_SECONDS) {}

void ScrollableArea::Configure(engine::Settings& settings) {
    AbstractScrollableArea::Configure(settings);
    axis = settings.Get("horizontal", false) ? X : Y;
}

void ScrollableArea::ScrollTo(float value, bool noModification) {
    engine::Log("ScrollTo: {}", value);
    if (!noModification && value < minScrollPosition) engine::Log("ScrollTo2: {}", Compressed(value));
    AbstractScrollableArea::ScrollTo(value, noModification);
}

void ScrollableArea::SetMaxScroll(float value) {
    maxScrollPosition = std::max(value, minScrollPosition);
    RefreshSliderVisibility();
}

}  // namespace core
