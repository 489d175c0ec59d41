#pragma once

#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {

// The topmost node that takes the pointer at a screen position, or an empty Ref.
//
// In the UI that is the last in drawing order, minding masks and canvas groups. In the world it is the collider in
// front that the main camera sees: by its sprite's sorting order, then by z.
Ref<Node> HitTest(Vec2 screenPoint);
Ref<Node> HitTestUi(Vec2 screenPoint);
Ref<Node> HitTestWorld(Vec2 screenPoint);

bool HandlesPointer(const Component& component, PointerRole role);

// The node that gets this kind of message for a hit: the hit itself or its nearest ancestor with a handler.
Ref<Node> FindPointerHandler(Ref<Node> hit, PointerRole role);

}  // namespace engine
