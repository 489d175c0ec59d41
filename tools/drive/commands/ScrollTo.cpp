#include <glm/common.hpp>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/Target.h"
#include "engine/input/HitTest.h"

namespace drive {
namespace {

using namespace engine;

constexpr int MAX_DRAGS = 300;
constexpr int GRIP_RINGS = 3;
constexpr float SHORTEST_DRAG = 3 * DRAG_THRESHOLD;
constexpr float LONGEST_DRAG = 0.8F;  // Of the list's visible length.
constexpr double DRAG_SECONDS = 0.2;
constexpr double SETTLE_SECONDS = 0.5;
constexpr float CREEP = 0.05F;
constexpr float MOVED = 2;

// The visible part of a list, and a point by which to drag it.
struct Grip {
    Rect area;
    Vec2 point;
};

// Bare list is best, but the tiles of a full one pass their drags on to it.
std::optional<Grip> GripOn(Node& list, const Rect& clip) {
    if (!list.ActiveInHierarchy() || FindPointerHandler(&list, PointerRole::Drag) != &list) return std::nullopt;
    const Rect area = ScreenRect(list).Intersection(clip);
    if (area.IsEmpty()) return std::nullopt;
    std::optional<Grip> onTile;
    for (const Vec2& point : PointsIn(area, GRIP_RINGS)) {
        const Ref<Node> taker = FindPointerHandler(HitTest(point), PointerRole::Drag);
        if (taker == &list) return Grip{area, point};
        if (taker && taker->IsWithin(list) && !onTile) onTile = Grip{area, point};
    }
    return onTile;
}

// Ends at a crawl and a halt, so that the list does not slide on.
void DragGently(Driver& driver, Vec2 from, Vec2 by) {
    driver.Press(from);
    driver.MoveTo(from + by, DRAG_SECONDS);
    driver.MoveTo(from + by + Normalized(by) * CREEP, DRAG_SECONDS);
    driver.Release();
    driver.RunSeconds(SETTLE_SECONDS);
}

// False when dragging this list does not bring the node nearer its middle.
bool DragTowardsMiddle(Driver& driver, const Ref<Node>& node, const Grip& grip) {
    const auto offset = [&] { return grip.area.Center() - ScreenRect(*node).Center(); };
    const Vec2 share = glm::abs(offset() / grip.area.Size());
    const int axis = share.x > share.y ? 0 : 1;
    const float before = offset()[axis];
    Vec2 by;
    by[axis] = Sign(before) * Clamp(std::abs(before), SHORTEST_DRAG, grip.area.Size()[axis] * LONGEST_DRAG);
    DragGently(driver, grip.point, by);
    return !node || std::abs(offset()[axis]) < std::abs(before) - MOVED;
}

bool ScrollOnce(Driver& driver, const Ref<Node>& node) {
    for (Ref<Node> list = node->Parent(); list && node; list = list->Parent()) {
        const auto grip = GripOn(*list, ClipRect(*node));
        if (grip && DragTowardsMiddle(driver, node, *grip)) return true;
    }
    return false;
}

bool IsAtHand(Node& node) {
    const Vec2 middle = ScreenRect(node).Center();
    return IsVisible(node) && ClipRect(node).Contains(middle) && Reaches(middle, node);
}

void ScrollTo(Driver& driver, const Line& line) {
    const Target target(line.Word(0));
    for (int drags = 0; drags < MAX_DRAGS; ++drags) {
        const Ref<Node> node = target.Best();
        if (IsAtHand(*node) || !ScrollOnce(driver, node)) break;
    }
    target.PressPoint();
}

const Command SCROLL_TO{"scroll-to", "TARGET", ScrollTo};

}  // namespace
}  // namespace drive
