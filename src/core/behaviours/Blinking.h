#pragma once

#include "engine/render/SpriteRenderer.h"

namespace core {

// Blinks the doll's eyes: their layers give way for a moment to the closed eyes.
//
// Layout: "notBlinkingInterval", "blinkingInterval", and "blinkingSprite", the name of the node with the closed eyes,
// which lies on or below this node's parent.
class Blinking final : public engine::Component {
public:
    // Starts blinking with the element that shows the eyes.
    void Init(engine::Ref<engine::SpriteRenderer> eyes);
    void SetBlinkingSprite(engine::Sprite sprite);
    // Ends a blink at once, so that no picture catches the doll with her eyes shut.
    void OpenEyes();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnUpdate() override;
    bool EyesCanBlink() const;
    void ExpectClosedEyes() const;
    void SetBlinking(bool value, float seconds);

    float notBlinkingInterval = 3.5F;
    float blinkingInterval = 0.12F;
    std::string blinkingSpriteName = "closedEyes";
    engine::Ref<engine::Node> blinkingSprite;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool blinking = true;
    float nextChange = 0;
};

}  // namespace core
