#pragma once

#include "engine/input/HitArea.h"
#include "engine/input/Pointer.h"

#include <functional>

namespace core {

// Turns a tap on its node into a call that its owner assigns.
class Clickable final : public engine::HitArea, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;

    std::function<void()> OnClick = [] {};
};

}  // namespace core
