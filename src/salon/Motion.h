#pragma once

#include "engine/async/Tween.h"
#include "salon/Types.h"

namespace salon {

// Moves a node along one axis of its parent, leaving the others to whoever else moves it.
engine::Tween TweenLocalX(const Ref<Node>& node, float to, float seconds);
engine::Tween TweenLocalY(const Ref<Node>& node, float to, float seconds);

// How long a move takes at a speed in units a second. Without a speed it takes no time.
inline float SecondsFor(float distance, float speed) {
    return speed > 0 ? std::abs(distance) / speed : 0;
}

}  // namespace salon
