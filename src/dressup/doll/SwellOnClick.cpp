/*
 * Turns a short press on a node into a brief squash. The press is measured on release, and an
 * accepted one captures the resting scale and position, after which each update reshapes the node
 * along half a sine wave. Scale and height are computed from those captured values and not from
 * the frame before, so nothing drifts, and a progress of 0 puts everything back. Registered
 * children are counter-scaled to stay still, while registered pictures fade out and in again.
 */
#include "dressup/doll/SwellOnClick.h"

#include "contests/challenges/DailyChallengesManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/async/Time.h"
#include "engine/data/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Settings.h"
#include "progression/diary/DiaryTasksManager.h"

namespace dressup {

using core::DebugLog;
using core::Game;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

ENGINE_COMPONENT(SwellOnClick);

namespace {

constexpr float TAP_SLACK = 10;      // Screen pixels.
constexpr float FADE_SHARE = 0.25F;  // Of the squash, at each of its ends.

}  // namespace

void SwellOnClick::Configure(engine::Settings& settings) {
    settings.Read("duration", duration);
    settings.Read("amplitude", amplitude);
    settings.Read("amplitudeRandomAddition", amplitudeRandomAddition);
    settings.Read("moveAmplitude", moveAmplitude);
    settings.Read("swellingX", swellingX);
    settings.Read("swellingY", swellingY);
    settings.Read("swellingYInverted", swellingYInverted);
    settings.Read("movingY", movingY);
    settings.Read("pet", pet);
    settings.Read("audioClips", audioClips);
}

void SwellOnClick::AddDontSwellObject(engine::Ref<engine::Node> dontSwellTransform) {
    dontSwellObjects.push_back(
        {dontSwellTransform, dontSwellTransform->LocalPosition(), dontSwellTransform->LocalScale()});
}

void SwellOnClick::AddHideOnSwellObject(engine::Ref<engine::Node> obj) {
    if (const auto renderer = obj->Get<engine::SpriteRenderer>()) {
        hideOnDeformObjects.push_back(renderer);
    }
}

void SwellOnClick::OnPointerDown(const engine::PointerEvent& event) {
    pointerDownPosition = event.position;
    pointerDownTime = Time::SinceStart();
}

void SwellOnClick::OnPointerUp(const engine::PointerEvent& event) {
    DebugLog::Log("SwellOnClick OnPointerUp");
    const Vec2 moved = event.position - pointerDownPosition;
    // The slack holds per axis, so a move of (10, 10) still counts as a tap and one of (11, 0)
    // does not.
    const bool stayed = !event.dragging && std::abs(moved.x) <= TAP_SLACK && std::abs(moved.y) <= TAP_SLACK;
    // A press that was taken away, by a call or a notification, is no tap and no cuddle.
    if (!stayed || event.cancelled || Time::SinceStart() - pointerDownTime >= clickMaximumTime ||
        !IsActiveAndEnabled() || Game().Frozen()) {
        return;
    }
    // While a squash runs this returns at once, yet the sound and the cuddle below still go ahead.
    PlayAnimation(1);
    if (!audioClips.empty()) {
        Game().audioManager->playRandomSound(audioClips);
    }
    if (pet) {
        DebugLog::Log("SwellOnClick PetCuddle()");
        Game().dailyChallengesManager->OnPetCuddle();
        Game().diaryTasksManager->OnCuddlePet(Editor().DollDataEditingRightNow());
    }
}

void SwellOnClick::PlayAnimation(float coefficient) {
    // Starting again midway would capture the deformed scale as the resting one.
    if (animationInProgress) {
        return;
    }
    currentAmplitude =
        amplitude + (amplitudeRandomAddition > 0 ? engine::Random::Range(0.0F, amplitudeRandomAddition) : 0);
    swellingCoefficient = coefficient;
    startScale = GetNode().LocalScale();
    startPosition = GetNode().LocalPosition();
    startAnimationTime = Time::SinceStart();
    animationInProgress = true;

    std::erase_if(dontSwellObjects, [](const DontSwellObject& object) { return !object.transform; });
    for (DontSwellObject& object : dontSwellObjects) {
        object.position = object.transform->LocalPosition();
        object.scale = object.transform->LocalScale();
    }
}

void SwellOnClick::OnUpdate() {
    if (!animationInProgress) {
        return;
    }
    const float elapsed = Time::SinceStart() - startAnimationTime;
    // Testing this first also keeps a duration of 0 away from the division.
    if (elapsed >= duration) {
        Reset();
    } else {
        Deform(elapsed / duration);
    }
}

void SwellOnClick::Deform(float progress) {
    const float swell = std::sin(engine::PI * progress) * currentAmplitude * swellingCoefficient;
    const float swellY = swellingYInverted ? -swell : swell;
    // With both axes on, the Y axis inverted and a swell of 0.1, the node gets 1.1 times as wide
    // and 0.9 times as high.
    const Vec3 stretch(swellingX ? 1 + swell : 1, swellingY ? 1 + swellY : 1, 1);
    // Dividing turns a world distance into the parent's units: swell 0.1, moveAmplitude 2 and a
    // parent scale of 0.5 give 0.4. With movingY set, the node needs a parent.
    const float sink = movingY ? swell * moveAmplitude / GetNode().Parent()->WorldScale().y : 0;

    GetNode().SetLocalScale(startScale * stretch);
    SetHeight(startPosition.y - sink);
    HoldStill(stretch, sink);
    // Alpha falls to 0 over the first quarter and returns over the last: progress 0.1 gives 1 -
    // 0.4 = 0.6.
    FadeHidden(1 - engine::Clamp01(std::min(progress, 1 - progress) / FADE_SHARE));
}

void SwellOnClick::SetHeight(float y) {
    if (movingY) {
        GetNode().SetLocalPosition(Vec2(GetNode().LocalPosition().x, y));
    }
}

// Undoes the squash for the children that are to keep still.
void SwellOnClick::HoldStill(Vec3 stretch, float sink) const {
    // The node sinks, so its children rise by as much, expressed in the node's own rotated and
    // scaled space.
    const Vec3 lift = Vec3(engine::Rotated({0, sink}, -GetNode().LocalRotation()) / Vec2(startScale), 0);
    for (const DontSwellObject& object : dontSwellObjects) {
        if (object.transform) {
            object.transform->SetLocalPosition((object.position + lift) / stretch);
            object.transform->SetLocalScale(object.scale / stretch);
        }
    }
}

void SwellOnClick::FadeHidden(float alpha) const {
    for (const auto& renderer : hideOnDeformObjects) {
        if (renderer) {
            renderer->SetAlpha(alpha);
        }
    }
}

void SwellOnClick::Reset() {
    // Without the flag, disabling a node before its first squash would write start values that
    // were never captured.
    if (std::exchange(animationInProgress, false)) {
        Deform(0);
    }
}

}  // namespace dressup
