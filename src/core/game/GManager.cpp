#include "core/game/GManager.h"

namespace core {

ENGINE_COMPONENT(GManager);

engine::Ref<GManager> GManager::Instance() {
    static const engine::SceneLink<GManager> instance;
    return instance.Get();
}

GManager& Game() {
    return *GManager::Instance();
}

}  // namespace core
