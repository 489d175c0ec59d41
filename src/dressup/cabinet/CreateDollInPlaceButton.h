/*
 * Keeps the tween, its current height and the list of enabled buttons in static members, so that
 * all the buttons share one bounce.
 */
#pragma once

#include <vector>

#include "engine/async/Tween.h"
#include "engine/scene/Component.h"

namespace core {
class Clickable;
}  // namespace core

namespace dressup {

// The plus of an empty place. All of them bounce together, on one shared animation.
class CreateDollInPlaceButton final : public engine::Component {
public:
    // Covers all the rounds of a loop together, without the delay before them.
    static constexpr float AnimationDuration = 0.7F;
    static constexpr int AnimationSins = 2;
    static constexpr float AnimationDelay = 0.4F;
    static constexpr float AnimationAmplitude = 10;

    static void PlayAnimation();
    static void StopAnimation();
    static void MoveAllButtons(float pos);

    engine::Node& RectTransform() const { return GetNode(); }

    engine::Ref<core::Clickable> clickable;

private:
    void OnBind() override;
    void OnEnable() override;
    // Runs for each button, but PlayAnimation returns at once while the tween is playing.
    void OnStart() override { PlayAnimation(); }
    void OnDisable() override;
    void OnDestroy() override;

    static inline engine::Tween currentAnimation;
    static inline float currentPos = 0;
    // Plain pointers, which stay valid only because OnDisable takes the button out.
    static inline std::vector<CreateDollInPlaceButton*> instances;
};

}  // namespace dressup
