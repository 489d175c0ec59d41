#pragma once

#include "core/game/SceneLinks.h"
#include "engine/scene/Component.h"

namespace core {

// The hub of the game's one scene, through which features find each other.
class GManager final : public engine::Component, public SceneLinks {
public:
    // Empty while the scene has no game manager.
    static engine::Ref<GManager> Instance();

    // The window that was shown last, until it hides.
    engine::Ref<BaseWindow> openedWindow;
};

// The game manager. Throws when the scene has none.
GManager& Game();

}  // namespace core
