#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/scene/Component.h"

namespace events {

// Holds the event's button in the cabinet, and hops now and then while there is something to see.
//
// Layout: "animationMove" (how high), "animationEase", "moveCount", "animDuration" and "animCycleDelay".
class OpenGameEventButtonContainer final : public engine::Component {
public:
    void StartAnimation();
    // The loop notices this only after its pause, and cannot be started again before then.
    void StopAnimation();

private:
    void Configure(engine::Settings& settings) override;
    void OnCreate() override;

    engine::Routine Bounce(engine::Cancellation stop);

    float animationMove = 0;
    engine::Ease animationEase = engine::Ease::InOutSine;
    int moveCount = 2;
    float animDuration = 0.3F;
    float animCycleDelay = 3;

    engine::Sequence _currentAnimationSeq;
    engine::Cancellation cts;
    bool isAnimating = false;
    engine::Vec2 defaultAnchoredPosition;
};

}  // namespace events
