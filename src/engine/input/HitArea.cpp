/*
 * Tests a screen point against the node's rectangle after widening it by a share of its size and
 * by a fixed padding.
 */
#include "engine/input/HitArea.h"

#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(HitArea);

void HitArea::Configure(Settings& settings) {
    settings.Read("padding", padding);
    settings.Read("area", hasArea);
}

bool HitArea::Contains(Vec2 screenPoint) const {
    if (!hasArea) return false;
    const Node& node = GetNode();
    const Rect rect = node.LocalRect();
    // Added on both sides: a slack of 0.1 on a width of 200 gives 20 more at the left and at the
    // right.
    const Vec2 extra = rect.Size() * slack;
    const Rect area = Rect::FromMinMax(rect.Min() - extra - Vec2(padding.left, padding.bottom),
                                       rect.Max() + extra + Vec2(padding.right, padding.top));
    // The first test rules out a node that is scaled to nothing.
    return node.ToWorld().Bounds(area).Contains(screenPoint) && area.Contains(node.WorldToLocal(screenPoint));
}

}  // namespace engine
