/*
 * Makes the node hop in bursts with a pause between them, in a loop that runs as a routine until
 * its token is cancelled.
 */
#include "events/bridge/OpenGameEventButtonContainer.h"

#include "engine/scene/Settings.h"

namespace events {

ENGINE_COMPONENT(OpenGameEventButtonContainer);

void OpenGameEventButtonContainer::Configure(engine::Settings& settings) {
    settings.Read("animationMove", animationMove);
    settings.Read("animationEase", animationEase);
    settings.Read("moveCount", moveCount);
    settings.Read("animDuration", animDuration);
    settings.Read("animCycleDelay", animCycleDelay);
}

// The hopping may begin before the cabinet is first shown.
void OpenGameEventButtonContainer::OnCreate() {
    defaultAnchoredPosition = GetNode().AnchoredPosition();
}

void OpenGameEventButtonContainer::StartAnimation() {
    if (isAnimating) return;
    // Each run needs a fresh token, since one already cancelled would end the new loop before its
    // first hop.
    cts = {};
    StartRoutine(Bounce(cts));
}

void OpenGameEventButtonContainer::StopAnimation() {
    if (!isAnimating) return;
    // The tween is killed before the node is put back, or it would go on moving it. Killed in
    // mid-hop, it leaves the node somewhere above its place.
    std::exchange(_currentAnimationSeq, {}).Kill();
    cts.Cancel();
    GetNode().SetAnchoredPosition(defaultAnchoredPosition);
}

engine::Routine OpenGameEventButtonContainer::Bounce(engine::Cancellation stop) {
    isAnimating = true;
    const engine::Vec2 bottom = GetNode().AnchoredPosition();
    const engine::Vec2 top = bottom + engine::Vec2(0, animationMove);
    while (!stop.IsCancelled()) {
        _currentAnimationSeq = engine::Sequence(this);
        // With the default values a burst is two hops of 0.15 s up and 0.15 s down, so with the 3
        // s pause a cycle lasts 3.6 s.
        for (int hop = 0; hop < moveCount; ++hop) {
            for (const engine::Vec2& goal : {top, bottom}) {
                _currentAnimationSeq.Append(
                    engine::TweenAnchoredPosition(&GetNode(), goal, animDuration / 2).SetEase(animationEase));
            }
        }
        co_await _currentAnimationSeq;
        co_await engine::Seconds(animCycleDelay);
    }
    isAnimating = false;
}

}  // namespace events
