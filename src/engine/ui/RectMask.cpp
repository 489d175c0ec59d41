/*
 * Takes the padding off the node's rectangle and narrows the clip to the screen bounds of the
 * rest, so nested masks leave what they have in common.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(RectMask);

void RectMask::Configure(Settings& settings) {
    settings.Read("padding", padding);
}

Rect RectMask::WorldRect() const {
    const Rect whole = GetNode().LocalRect();
    const Rect open = Rect::FromMinMax(whole.Min() + Vec2(padding.left, padding.bottom),
                                       whole.Max() - Vec2(padding.right, padding.top));
    // Padding that uses up the whole rectangle lets nothing through.
    return open.IsEmpty() ? Rect{} : GetNode().ToWorld().Bounds(open);
}

void RectMask::Modify(Appearance& appearance) const {
    appearance.clip = appearance.clip.Intersection(WorldRect());
}

}  // namespace engine
