/*
 * Plays a doll's effect as a looping skeleton animation under the view's own node. Enabled views
 * are on the manager's list and get each change through OnEffectChanged, while SetEffect shows an
 * effect by its id without changing a doll. Both replace the running animation.
 */
#include "contests/effects/DollEffectViews.h"

#include "contests/effects/DollEffectsManager.h"
#include "core/game/GManager.h"
#include "engine/render/SkeletonAnimation.h"

namespace contests {

ENGINE_COMPONENT(DollEffectViewInGame);
ENGINE_COMPONENT(DollEffectViewInSendContestantWindow);

void AbstractDollEffectView::OnEnable() {
    manager = EffectsManager();
    // Subscribing does not replay the present effect; the view changes only at the next change or
    // SetEffect.
    manager->Subscribe(this);
}

void AbstractDollEffectView::OnDisable() {
    if (manager) {
        manager->UnSubscribe(this);
    }
}

void AbstractDollEffectView::OnEffectChanged(const DollEffectInfo* effect) {
    // The old effect goes first, so two never play at once. With null, this is all that happens.
    DeleteCurrentEffect();
    SpawnNewEffect(effect);
}

void AbstractDollEffectView::SetEffect(const std::string& effectId) {
    if (const DollEffectInfo* effect = EffectsManager()->GetEffectInfo(effectId)) {
        OnEffectChanged(effect);
    }
}

void SkeletalDollEffectView::DeleteCurrentEffect() {
    if (_currentEffect) {
        _currentEffect->GetNode().Destroy();
    }
}

void SkeletalDollEffectView::SpawnNewEffect(const DollEffectInfo* effect) {
    if (effect) {
        _currentEffect = engine::SkeletonAnimation::Create(effect->spineAnimation, parentForEffect);
        _currentEffect->GetNode().SetName(effect->id);
        _currentEffect->Play(DollEffectsManager::AnimationName, true);
    }
}

void DollEffectViewInSendContestantWindow::SpawnNewEffect(const DollEffectInfo* effect) {
    // The base class creates the skeleton, so the material can be set only afterwards.
    SkeletalDollEffectView::SpawnNewEffect(effect);
    if (_currentEffect) {
        _currentEffect->SetMaterial(core::Game().spineUIMaterial);
    }
}

}  // namespace contests
