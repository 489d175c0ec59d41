/*
 * Plays one of two clips to bring a panel in or out, and freezes the game and hides some nodes
 * until the clip's time is up. Showing and hiding share one routine handle, so a new slide
 * replaces the one under way.
 */
#include "dressup/controls/SlidingPanel.h"

#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"

namespace dressup {

void SlidingPanel::OnBind() {
    animation = Require<engine::Animation>();
    hiddenWhileSliding.push_back(Require("closeButton"));
}

void SlidingPanel::_init() {
    showClip = engine::AnimationClip::Load("ColorPickToolShow");
    hideClip = engine::AnimationClip::Load("ColorPickToolHide");
    Require<engine::Button>("closeButton")->onClick.Subscribe(this, [this] {
        core::Game().audioManager->PlayPop();
        OnCloseClick();
    });
}

void SlidingPanel::ShowAnimation() {
    // PlaySlide does not activate the panel itself; it just deactivates it at the end of a hide.
    SetActive(true);
    Slide(true);
    core::DebugLog::LogFormat("ColorPickToolShow length: {}", showClip.Length());
}

void SlidingPanel::HideAnimation() {
    Slide(false);
}

void SlidingPanel::Slide(bool in) {
    Init();
    // A slide stopped here never gets to unfreeze the game. That is left to its successor, which
    // freezes again and unfreezes at its own end.
    slide.Stop();
    slide = StartRoutine(PlaySlide(in));
}

engine::Routine SlidingPanel::PlaySlide(bool in) {
    SetSliding(true);
    animation->SetClip(in ? showClip : hideClip);
    animation->Play();
    co_await engine::Seconds(animation->Clip().Length());

    if (!in) SetActive(false);
    // The panel rests in place even when hidden, as it may be shown without sliding.
    animation->Stop();
    // The last frame of the show clip is applied after a hide as well.
    showClip.Sample(GetNode(), showClip.Length());
    SetSliding(false);
}

void SlidingPanel::SetSliding(bool sliding) {
    core::Game().SetFrozen(sliding);
    for (const auto& node : hiddenWhileSliding) node->SetActive(!sliding);
}

}  // namespace dressup
