/*
 * Builds tweens that drive a single coordinate of a node's local position.
 */
#include "salon/Motion.h"

namespace salon {

namespace {

engine::Tween TweenAxis(const Ref<Node>& node, int axis, float to, float seconds) {
    const auto get = [axis](const Node& moved) { return moved.LocalPosition()[axis]; };
    // Reads the position afresh at every step and replaces one coordinate. If x goes to 4 while
    // another tween has brought y to 6, y stays 6.
    const auto set = [axis](Node& moved, float value) {
        Vec3 position = moved.LocalPosition();
        position[axis] = value;
        moved.SetLocalPosition(position);
    };
    return engine::TweenProperty(node, get, set, to, seconds);
}

}  // namespace

engine::Tween TweenLocalX(const Ref<Node>& node, float to, float seconds) {
    return TweenAxis(node, 0, to, seconds);
}

engine::Tween TweenLocalY(const Ref<Node>& node, float to, float seconds) {
    return TweenAxis(node, 1, to, seconds);
}

}  // namespace salon
