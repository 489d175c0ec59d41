#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What a player would see of a node, and where a finger would reach it. Everything is in screen pixels.
namespace drive {

// The node's own rectangle. One without a size, as all are in the world, takes that of what is shown below it.
engine::Rect ScreenRect(const engine::Node& node);
// The part of the screen that the masks above the node let through.
engine::Rect ClipRect(const engine::Node& node);
// Active, not faded out or scaled to nothing, and at least partly on the screen. It may still be covered.
bool IsVisible(const engine::Node& node);

// Of the node's own components.
std::optional<std::string> ShownText(const engine::Node& node);
std::optional<std::string> ShownSprite(const engine::Node& node);
bool TakesInput(const engine::Node& node);

// Whether a press there lands on the node, on something within it, or on the control that it is a part of.
bool Reaches(engine::Vec2 point, engine::Node& node);
// Points spread over the area, from its middle outwards: `rings` on each side of the middle one.
std::vector<engine::Vec2> PointsIn(const engine::Rect& area, int rings);
// A point that reaches the node, as near its middle as may be.
std::optional<engine::Vec2> ReachablePoint(engine::Node& node, int rings = 8);

// In hierarchy order.
std::vector<engine::Ref<engine::Node>> VisibleNodes();
// The active nodes that take input, seen or not.
std::vector<engine::Ref<engine::Node>> ActiveControls();

}  // namespace drive
