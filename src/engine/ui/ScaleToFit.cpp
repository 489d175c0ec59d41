/*
 * Scales the node down, never up, by one factor for both axes: 800 wide with a margin of 20 in a
 * parent of 420 gives 0.5.
 */
#include "engine/ui/ScaleToFit.h"

#include <algorithm>

#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(ScaleToFit);

void ScaleToFit::Configure(Settings& settings) {
    settings.Read("margin", margin);
}

void ScaleToFit::OnLayout() {
    const Vec2 wanted = GetNode().Size() + margin * 2.0F;
    if (wanted.x > 0 && wanted.y > 0) {
        const Vec2 room = GetNode().Parent()->Size() / wanted;
        GetNode().SetLocalScale(std::min({1.0F, room.x, room.y}));
    }
}

}  // namespace engine
