/*
 * Runs the animation that draws attention to the done button. One routine first pops up the
 * event's tag, waits, and then pulses the button without end. The routine handle marks the
 * animation as started, and the current tween is kept beside it so that both can be stopped
 * together.
 */
#include "dressup/editor/DoneButtonContainer.h"

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "dressup/editor/EventRewards.h"
#include "engine/scene/Settings.h"
#include "events/bridge/GameEventApiBridge.h"
#include "progression/tags/ItemTagsManager.h"
#include "progression/tags/TagView.h"

namespace dressup {

using core::Game;
using engine::TweenScale;

ENGINE_COMPONENT(DoneButtonContainer);

namespace {

// Multiplies the duration of the last step: at the default 0.3 the tag takes 0.48 to vanish.
constexpr float TAG_SHRINK_SLOWNESS = 1.6F;

}  // namespace

void DoneButtonContainer::Configure(engine::Settings& settings) {
    settings.Read("scaleDelta", pulse.scaleDelta);
    settings.Read("animationEase", pulse.ease);
    settings.Read("moveCount", pulse.moveCount);
    settings.Read("animDuration", pulse.duration);
    settings.Read("tagAnimDuration", tagAnimDuration);
    settings.Read("animCycleDelay", pulse.cycleDelay);
    settings.Read("delayAfterTagIcon", delayAfterTagIcon);
}

void DoneButtonContainer::OnBind() {
    tagContainer = Require("tagContainer");
}

void DoneButtonContainer::PlayClickOnMeAnimation(bool play) {
    if (play) {
        StartAnimation();
    } else {
        StopAnimation();
    }
}

void DoneButtonContainer::StartAnimation() {
    // A second call while a handle is held does nothing, so two routines never scale the same
    // node.
    if (!_currentAnimationRoutine) {
        _currentAnimationRoutine = StartRoutine(Animate());
    }
}

void DoneButtonContainer::StopAnimation() {
    if (_currentAnimationRoutine) {
        KillAnimation();
        // A pulse may be cut off halfway, so the scale is put back. KillAnimation alone does not
        // do this.
        GetNode().SetLocalScale(1);
    }
}

void DoneButtonContainer::KillAnimation() {
    // Each member is emptied before its old value is stopped, so code that runs during the stop
    // finds no animation recorded.
    std::exchange(_currentAnimationSeq, {}).Kill(true);
    if (const auto routine = std::exchange(_currentAnimationRoutine, {})) {
        routine->Stop();
    }
}

engine::Routine DoneButtonContainer::Animate() {
    // Without a running event or a known tag the routine ends here, and the button does not pulse
    // either.
    if (!PrepareTag()) {
        co_return;
    }
    _currentAnimationSeq = PopTag();
    co_await _currentAnimationSeq;
    co_await engine::Seconds(delayAfterTagIcon);
    // Has no exit of its own; it lasts until KillAnimation stops the routine.
    while (true) {
        _currentAnimationSeq = pulse.Play(&GetNode());
        co_await _currentAnimationSeq;
        co_await engine::Seconds(pulse.cycleDelay);
    }
}

bool DoneButtonContainer::PrepareTag() {
    if (!Game().gameEventApiBridge->GetCurrentEventInfo()) {
        core::DebugLog::LogError("Event is unActive");
        return false;
    }
    const std::vector<std::string> tagIds = CurrentEventTags();
    // Only the first tag of the event is shown, and an empty list is treated like an unknown tag.
    const progression::ItemTagInfo* tag = tagIds.empty() ? nullptr : Game().tagsManager->GetTagInfo(tagIds.front());
    if (!tag) {
        return false;
    }
    // The view is spawned once and reused; Init then gives it the current tag on every run.
    if (!_spawnedTag) {
        _spawnedTag = progression::ItemTagsManager::SpawnTag(tagContainer);
    }
    _spawnedTag->Init(*tag);
    return true;
}

engine::Tween DoneButtonContainer::PopTag() {
    tagContainer->SetActive(true);
    tagContainer->SetLocalScale(0);
    const engine::Sequence pop(this);
    // With a scaleDelta of 0.2 the tag grows from 0 to 1.2, dips to 0.8 and returns to 1.2 before
    // it shrinks away.
    for (const float scale : {1 + pulse.scaleDelta, 1 - pulse.scaleDelta, 1 + pulse.scaleDelta}) {
        pop.Append(TweenScale(tagContainer, scale, tagAnimDuration).SetEase(pulse.ease));
    }
    pop.Append(TweenScale(tagContainer, 0.0F, tagAnimDuration * TAG_SHRINK_SLOWNESS).SetEase(pulse.ease));
    return pop.OnComplete(this, [this] { tagContainer->SetActive(false); });
}

}  // namespace dressup
