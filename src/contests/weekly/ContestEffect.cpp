/*
 * Looks up an effect by its id and plays its skeleton animation on this component's node. Show
 * clears first, even if the new id turns out to be unknown, so effects do not pile up and an id
 * without an effect leaves the picture bare.
 */
#include "contests/weekly/ContestEffect.h"

#include "contests/effects/DollEffectInfo.h"
#include "contests/effects/DollEffectsManager.h"
#include "core/game/GManager.h"
#include "engine/render/SkeletonAnimation.h"

namespace contests {

ENGINE_COMPONENT(ContestEffect);

const DollEffectInfo* FindEffect(const std::string& effectId) {
    return EffectsManager()->GetEffectInfo(effectId);
}

void ContestEffect::Show(const std::string& effectId) {
    Clear();
    const DollEffectInfo* effect = FindEffect(effectId);
    if (!effect) return;
    const auto animation = engine::SkeletonAnimation::Create(effect->spineAnimation, &GetNode());
    animation->SetMaterial(core::Game().spineUIMaterial);
    animation->Play(DollEffectsManager::AnimationName, true);
    _currentEffect = &animation->GetNode();
}

void ContestEffect::Clear() {
    if (_currentEffect) _currentEffect->Destroy();
}

}  // namespace contests
