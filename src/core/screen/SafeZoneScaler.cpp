/*
 * Stretches the panel over its parent, then pulls in the left, right and top edges to the safe
 * area.
 */
#include "core/screen/SafeZoneScaler.h"

#include "engine/render/Screen.h"

namespace core {

ENGINE_COMPONENT(SafeZoneScaler);

void SafeZoneScaler::SetSizeOfSafeArea() {
    const engine::Node& parent = *GetNode().Parent();
    const engine::Rect safeArea = engine::Screen::SafeArea();
    const engine::Vec2 lowInset = parent.WorldToLocal(safeArea.Min()) - parent.LocalRect().Min();
    // Zero or negative when the safe area lies inside the parent: tops at 950 and 1000 give -50.
    const engine::Vec2 highInset = parent.WorldToLocal(safeArea.Max()) - parent.LocalRect().Max();
    GetNode().SetAnchors({0, 0}, {1, 1});
    GetNode().SetOffsets({lowInset.x, 0}, highInset);
}

}  // namespace core
