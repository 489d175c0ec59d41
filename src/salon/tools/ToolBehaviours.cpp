/*
 * Turns a held tool and shuts or opens the doll's eyes for it, the latter by messages on the bus.
 */
#include "salon/tools/ToolBehaviours.h"

#include "salon/Bus.h"
#include "salon/DollSkinningCare.h"

namespace salon {

void IToolRotating::ImmediateRotation(float z) {
    KillRotateTween();
    Transform()->SetRotation(z);
}

void IToolRotating::GradualRotation(float z, float time) {
    Transform()->StartRoutine(Turn(z, time));
}

void IToolRotating::KillRotateTween() {
    CurrentRotate.Kill();
}

Routine IToolRotating::Turn(float z, float time) {
    co_await engine::While([this] { return IsFightNow(); });
    const Ref<Node> tool = Transform();
    // The shortest turn, measured in world space, is added to the local angle: from 350 to 10
    // degrees it is +20, not -340.
    CurrentRotate = engine::TweenRotation(tool, tool->LocalRotation() + engine::DeltaAngle(tool->Rotation(), z), time);
}

void IToolClosingEyes::CloseEyesDoll() {
    Tell(&IDollSkinningCare::SetIsToolsInHand, true);
    Tell(&IDollSkinningCare::ClosedEyes);
}

void IToolClosingEyes::OpenEyes() {
    Tell(&IDollSkinningCare::SetIsToolsInHand, false);
    Tell(&IDollSkinningCare::OpenEyes);
}

}  // namespace salon
