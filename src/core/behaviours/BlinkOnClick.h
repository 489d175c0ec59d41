#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace core {

// Shuts the pet's eyes for a moment when it is tapped.
//
// Layout: "blinkingDuration", and the names of the nodes below it that show the "openedEyes" and the "closedEyes".
class BlinkOnClick final : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnUpdate() override;
    void OnDisable() override;
    void SetBlinking(bool value);

    std::string openedEyesName = "openedEyes";
    std::string closedEyesName = "closedEyes";
    engine::Ref<engine::Node> openedEyes;
    engine::Ref<engine::Node> closedEyes;
    float blinkingDuration = 0.3F;
    float pointerDownTime = 0;
    float blinkingStartTime = 0;
    bool blinking = false;
};

}  // namespace core
