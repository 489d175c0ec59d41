#pragma once

#include <optional>

#include "core/animation/Motions.h"
#include "engine/async/Tween.h"
#include "engine/scene/Component.h"

namespace progression {
class TagView;
}  // namespace progression

namespace dressup {

// Draws the eye to the done button once the look counts for the running event: the event's tag pops up in the node
// "tagContainer", and then the button pulses until it is told to stop.
//
// Layout: "scaleDelta", "animationEase", "moveCount", "animDuration", "tagAnimDuration", "animCycleDelay",
// "delayAfterTagIcon".
class DoneButtonContainer final : public engine::Component {
public:
    void PlayClickOnMeAnimation(bool play);
    void StartAnimation();
    void StopAnimation();
    void KillAnimation();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnDisable() override { StopAnimation(); }

    engine::Routine Animate();
    bool PrepareTag();
    engine::Tween PopTag();

    engine::Ref<engine::Node> tagContainer;
    core::Pulse pulse{.scaleDelta = 0.2F};
    float tagAnimDuration = 0.3F;
    float delayAfterTagIcon = 0;

    engine::Tween _currentAnimationSeq;
    std::optional<engine::RoutineHandle> _currentAnimationRoutine;
    engine::Ref<progression::TagView> _spawnedTag;
};

}  // namespace dressup
