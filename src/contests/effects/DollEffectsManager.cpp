/*
 * Changes a doll's effect and passes the news to the views and miniatures on its lists. Effects
 * themselves come from the game's loader; this class adds the meaning of "no effect", the stepping
 * from one effect to the next and the random choice. Listeners join and leave by themselves as
 * they are enabled and disabled.
 */
#include "contests/effects/DollEffectsManager.h"

#include <algorithm>

#include "contests/effects/DollEffectMiniature.h"
#include "contests/effects/DollEffectViews.h"
#include "contests/effects/DollEffectsLoader.h"
#include "core/game/GManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Log.h"
#include "engine/data/Random.h"

namespace contests {

ENGINE_COMPONENT(DollEffectsManager);

engine::Ref<DollEffectsManager> EffectsManager() {
    return core::Game().dollEditorManager->dollEffectsManager.Get();
}

DollEffectsLoader& DollEffectsManager::DollEffectsLoader() {
    return *core::Game().dollEffectsLoader;
}

void DollEffectsManager::Subscribe(engine::Ref<AbstractDollEffectView> view) {
    // There is no check for duplicates: a view that subscribes twice is told twice, and one
    // UnSubscribe removes both entries.
    viewListeners.push_back(std::move(view));
}

void DollEffectsManager::UnSubscribe(const engine::Ref<AbstractDollEffectView>& view) {
    std::erase(viewListeners, view);
}

void DollEffectsManager::Subscribe(engine::Ref<DollEffectMiniature> miniature) {
    miniatureListeners.push_back(std::move(miniature));
}

void DollEffectsManager::UnSubscribe(const engine::Ref<DollEffectMiniature>& miniature) {
    std::erase(miniatureListeners, miniature);
}

const DollEffectInfo* DollEffectsManager::GetEffectInfo(const std::string& effectId) const {
    // Sorted out before the loader is asked, which would log "none" as an unknown id.
    if (effectId.empty() || effectId == "none") {
        return nullptr;
    }
    const DollEffectInfo* effect = DollEffectsLoader().GetDollEffectInfo(effectId);
    if (!effect) {
        engine::LogError("Cannot find loaded effect with id \"{}\"", effectId);
    }
    return effect;
}

std::optional<std::string> DollEffectsManager::GetNextEffectId(const std::string& currentEffectId,
                                                               bool useEmptyAnimation) const {
    const std::vector<std::string>& ids = DollEffectsLoader().EffectsIdsSequence();
    if (ids.empty()) {
        engine::LogError("0 Effect Ids found");
        return std::nullopt;
    }
    const auto current = std::ranges::find(ids, currentEffectId);
    // An id outside the list, such as the empty one, leads to the first effect. With ids a, b, c
    // and useEmptyAnimation, the steps are therefore a, b, c, empty and a again; without it, c
    // leads straight to a.
    if (current == ids.end()) {
        return ids.front();
    }
    if (current + 1 != ids.end()) {
        return *(current + 1);
    }
    return useEmptyAnimation ? std::string() : ids.front();
}

const DollEffectInfo* DollEffectsManager::GetNextEffectInfo(const std::string& currentEffectId) const {
    const auto next = GetNextEffectId(currentEffectId, true);
    // Null also when there are no effects at all.
    return next ? GetEffectInfo(*next) : nullptr;
}

std::string DollEffectsManager::GetRandomEffectId() const {
    return engine::Random::Pick(DollEffectsLoader().EffectsIdsSequence());
}

bool DollEffectsManager::ChangeEffect(core::DollData& target, std::string effectId) {
    // Looked up before the id is moved into the doll.
    const DollEffectInfo* effect = GetEffectInfo(effectId);
    target.effectId = std::move(effectId);
    // Every listener is told, whichever doll is the target. A listener must not subscribe or
    // unsubscribe from within this call, as that would change the list during the loop.
    for (const auto& view : viewListeners) {
        if (view) {
            view->OnEffectChanged(effect);
        }
    }
    for (const auto& miniature : miniatureListeners) {
        if (miniature) {
            miniature->SetSprite(effect ? effect->miniatureIcon : engine::Sprite());
        }
    }
    // Also false for "" and "none", though the doll's effect was taken off as asked.
    return effect != nullptr;
}

}  // namespace contests
