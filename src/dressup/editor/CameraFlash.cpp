/*
 * Shows the node, plays its clip with the camera sound, and hides it again when the clip's length
 * has passed.
 */
#include "dressup/editor/CameraFlash.h"

#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "engine/animation/Animation.h"

namespace dressup {

ENGINE_COMPONENT(CameraFlash);

void CameraFlash::OnBind() {
    flashAnimation = Require<engine::Animation>();
}

void CameraFlash::Show() {
    SetActive(true);
    core::Game().audioManager->PlayCamera();
    flashAnimation->Play();
    // Without this, the timer of an earlier photo would cut a second flash short.
    hiding.Stop();
    hiding = engine::CallAfter(this, flashAnimation->Clip().Length(), [this] { Hide(); });
}

}  // namespace dressup
