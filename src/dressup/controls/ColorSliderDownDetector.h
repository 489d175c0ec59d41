#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace dressup {

class ColorPickTool;

// Sits on a slider of the colour panel and tells the panel when a finger comes down on it.
class ColorSliderDownDetector final : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    void OnBind() override;

    engine::Ref<ColorPickTool> colorPickTool;
};

}  // namespace dressup
