/*
 * Passes a press on its node to the ColorPickTool found among the node's parents, and ignores it
 * without one.
 */
#include "dressup/controls/ColorSliderDownDetector.h"

#include "dressup/controls/ColorPickTool.h"

namespace dressup {

ENGINE_COMPONENT(ColorSliderDownDetector);

void ColorSliderDownDetector::OnBind() {
    colorPickTool = GetNode().GetInParents<ColorPickTool>();
}

void ColorSliderDownDetector::OnPointerDown(const engine::PointerEvent& /*event*/) {
    if (colorPickTool) colorPickTool->ColorSliderDown();
}

}  // namespace dressup
