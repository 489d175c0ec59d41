/*
 * Plays a list of keyframes against the clock. Begin records the look to return to and the start
 * time; each Advance then blends towards the next keyframe, steps on to it, or ends the run.
 * Keyframe times count from startTime, and currentFrame is the last keyframe reached.
 */
#include "core/animation/AnimationObject.h"

#include "engine/async/Time.h"
#include "engine/data/Log.h"

namespace core {

AnimationObjectFrame AnimationObjectFrame::CreateColorObjectFrame(float time, float r, float g, float b, float a) {
    return {.time = time, .type = COLOR, .color = {r, g, b, a}, .position = {}};
}

AnimationObjectFrame AnimationObjectFrame::CreatePositionObjectFrame(float time, float x, float y, float z) {
    return {.time = time, .type = POSITION, .position = {x, y, z}};
}

void AnimationObject::Begin() {
    // The look must be recorded before BeginSegment, which already paints the image in the first
    // keyframe's colour.
    if (image) {
        startColor = image->Color();
    }
    startPosition = animatedObject->LocalPosition();
    startScale = animatedObject->LocalScale();
    startTime = engine::Time::SinceStart();
    BeginSegment(0);
}

void AnimationObject::Advance() {
    if (finished) {
        return;
    }
    // The last keyframe has no successor. With three of them, the call after index 2 is reached
    // ends the run; an empty list or a single keyframe ends at the first call.
    if (currentFrame + 1 >= frames.size()) {
        engine::Log("currentFrame: {}, frames.Count: {}", currentFrame, frames.size());
        End();
    } else if (engine::Time::SinceStart() <= startTime + frames[currentFrame + 1].time) {
        UpdateState();
    } else {
        // Moves on by one keyframe per call, so after a long frame the passed ones are caught up
        // one at a time.
        BeginSegment(currentFrame + 1);
    }
}

void AnimationObject::BeginSegment(std::size_t index) {
    currentFrame = index;
    if (index >= frames.size()) {
        return;
    }
    if (image) {
        engine::Log("image.color = frames[frameIndex].color");
        image->SetColor(frames[index].color);
    }
    // A move starts from where the node is now, so the keyframe before it needs no position of its
    // own.
    intermediateStartPosition = animatedObject->LocalPosition();
    UpdateState();
}

void AnimationObject::UpdateState() {
    if (!image || currentFrame + 1 >= frames.size()) {
        return;
    }
    const AnimationObjectFrame& from = frames[currentFrame];
    const AnimationObjectFrame& to = frames[currentFrame + 1];
    // Between keyframes at 1 s and 3 s, a clock of 2 s gives 0.5, which the quart easing turns
    // into 0.0625.
    float progress = engine::InverseLerp(from.time, to.time, engine::Time::SinceStart() - startTime);
    if (to.easeType == AnimationObjectFrame::ANIMATION_QUART) {
        progress = progress * progress * progress * progress;
    }
    if (to.type == AnimationObjectFrame::COLOR) {
        image->SetColor(engine::Lerp(from.color, to.color, progress));
    } else if (to.type == AnimationObjectFrame::POSITION) {
        animatedObject->SetLocalPosition(engine::Lerp(intermediateStartPosition, to.position, progress));
    }
}

void AnimationObject::End() {
    // A new round restarts the clock but restores nothing, so its first move sets out from where
    // the last one left the node.
    if (looped) {
        startTime = engine::Time::SinceStart();
        BeginSegment(0);
        return;
    }
    if (resetInTheEnd) {
        Reset();
    }
    finished = true;
}

// Leaves the clock and currentFrame alone: an animation reset while inactive goes on from the
// keyframe it had reached.
void AnimationObject::Reset() {
    if (image) {
        engine::Log("ResetColor");
        image->SetColor(startColor);
    }
    animatedObject->SetLocalPosition(startPosition);
    animatedObject->SetLocalScale(startScale);
}

}  // namespace core
