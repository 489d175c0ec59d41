/*
 * Works out from the scene tree what is on the screen and where a press would land. ScreenRect
 * gives the box of a node and ClipRect the area left open by masks; IsVisible needs the two to
 * overlap. ReachablePoint then tries points in that overlap, asking Reaches, and through it the
 * engine's hit test, about one after another. Nothing is cached, so an answer holds just for the
 * scene as it stands at the call.
 */
#include "drive/Sight.h"

#include <algorithm>

#include "engine/input/Collider.h"
#include "engine/input/HitTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace drive {

using namespace engine;

namespace {

void Include(Rect& all, const Rect& part) {
    if (!part.IsEmpty()) all = all.IsEmpty() ? part : all.Union(part);
}

Rect OwnWorldBounds(const Node& node) {
    // An enabled collider goes before the sprite, so a node with both is measured by its collider.
    if (const auto collider = node.Get<Collider>(); collider && collider->Enabled()) return collider->Bounds();
    if (const auto renderer = node.Get<SpriteRenderer>()) return renderer->DrawnBounds();
    return {};
}

Rect Extent(const Node& node, bool inUi) {
    Rect extent = inUi ? node.WorldRect() : OwnWorldBounds(node);
    // A node with a size of its own is not widened by its children.
    if (!extent.IsEmpty()) return extent;
    for (const auto& child : node.OwnedChildren()) {
        // ScreenRect takes UI rectangles as they are but puts world ones through the camera, so a
        // canvas below a world node cannot be joined into its extent.
        if (child->ActiveSelf() && !child->Get<Canvas>()) Include(extent, Extent(*child, inUi));
    }
    return extent;
}

// One enabled group at alpha 0 hides all that is below it. The test is for exactly 0, so a node at
// 0.01 still counts as visible.
bool IsFadedOut(const Node& node) {
    const auto group = node.Get<CanvasGroup>();
    return (group && group->Enabled() && group->Alpha() == 0) || (node.Parent() && IsFadedOut(*node.Parent()));
}

// An inactive child cuts off its whole branch, while an unwanted one is still searched below.
// Parents are added before their children, which gives hierarchy order. The starting node itself
// is not tested.
void CollectActive(const Node& node, bool (*wanted)(const Node&), std::vector<Ref<Node>>& found) {
    for (const auto& child : node.OwnedChildren()) {
        if (!child->ActiveSelf()) continue;
        if (wanted(*child)) found.emplace_back(child.get());
        CollectActive(*child, wanted, found);
    }
}

}  // namespace

Rect ScreenRect(const Node& node) {
    const bool inUi = static_cast<bool>(node.GetInParents<Canvas>());
    Rect rect = Extent(node, inUi);
    // With nothing to measure, the node becomes a point at its position, which IsVisible treats
    // apart.
    if (rect.IsEmpty()) rect = Rect::FromCenter(Vec2(node.Position()), {});
    const Ref<Camera> camera = Camera::Main();
    if (inUi || !camera) return rect;
    return Rect::FromMinMax(camera->WorldToScreen(rect.Min()), camera->WorldToScreen(rect.Max()));
}

Rect ClipRect(const Node& node) {
    // The recursion starts from the full screen at the root and narrows it on the way down, the
    // node's own mask included.
    const Rect outer = node.Parent() ? ClipRect(*node.Parent()) : Rect::FromMinMax({}, Screen::Size());
    const auto mask = node.Get<RectMask>();
    return mask && mask->Enabled() ? outer.Intersection(mask->WorldRect()) : outer;
}

bool IsVisible(const Node& node) {
    const Vec3 scale = node.WorldScale();
    if (!node.ActiveInHierarchy() || scale.x == 0 || scale.y == 0 || IsFadedOut(node)) return false;
    const Rect rect = ScreenRect(node);
    // An overlap with a rectangle of no size would be empty too, so such a node is judged by
    // whether its point lies in the clip.
    return rect.IsEmpty() ? ClipRect(node).Contains(rect.Min()) : !ClipRect(node).Intersection(rect).IsEmpty();
}

std::optional<std::string> ShownText(const Node& node) {
    const auto text = node.Get<Text>();
    return text && text->Enabled() ? std::optional(text->GetText()) : std::nullopt;
}

std::optional<std::string> ShownSprite(const Node& node) {
    // An enabled SpriteRenderer has the last word over an Image, even when it holds no sprite.
    Sprite sprite;
    if (const auto image = node.Get<Image>(); image && image->Enabled()) sprite = image->GetSprite();
    if (const auto renderer = node.Get<SpriteRenderer>(); renderer && renderer->Enabled()) {
        sprite = renderer->GetSprite();
    }
    return sprite ? std::optional(sprite.Name()) : std::nullopt;
}

bool TakesInput(const Node& node) {
    return std::ranges::any_of(node.OwnedComponents(), [](const auto& component) {
        return HandlesPointer(*component, PointerRole::Click) || HandlesPointer(*component, PointerRole::Down) ||
               HandlesPointer(*component, PointerRole::Drag);
    });
}

bool Reaches(Vec2 point, Node& node) {
    const Ref<Node> hit = HitTest(point);
    if (!hit) return false;
    if (hit->IsWithin(node)) return true;
    // A node that takes input must get the press itself. The rule below is for passive parts, such
    // as a label.
    if (TakesInput(node)) return false;
    const Ref<Node> control = FindPointerHandler(&node, PointerRole::Click);
    // A label on a button is reached when the hit leads to the same click handler as the label
    // does. Where neither has a handler, the two compare equal as null, and this counts only if
    // the node lies within what was hit.
    return (node.IsWithin(*hit) || control) && control == FindPointerHandler(hit, PointerRole::Click);
}

std::vector<Vec2> PointsIn(const Rect& area, int rings) {
    // The points sit in the middle of equal cells, so none falls on the edge. With 2 rings a width
    // of 100 has a step of 20, and x runs from -40 to 40 around the centre.
    const Vec2 step = area.Size() / static_cast<float>(2 * rings + 1);
    std::vector<Vec2> points;
    for (int ring = 0; ring <= rings; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; ++x) {
                // Only the rim of the square is taken, as the inside came with earlier rings. Each
                // point thus appears once, the nearest rings first.
                if (std::abs(x) == ring || std::abs(y) == ring) points.push_back(area.Center() + Vec2(x, y) * step);
            }
        }
    }
    return points;
}

std::optional<Vec2> ReachablePoint(Node& node, int rings) {
    if (!IsVisible(node)) return std::nullopt;
    // A control is best tapped where none of the controls within it takes the tap instead.
    const bool isControl = FindPointerHandler(&node, PointerRole::Click) == &node;
    std::optional<Vec2> fallback;
    for (const Vec2& point : PointsIn(ScreenRect(node).Intersection(ClipRect(node)), rings)) {
        if (!Reaches(point, node)) continue;
        if (!isControl || FindPointerHandler(HitTest(point), PointerRole::Click) == &node) return point;
        // The first such point is kept, being in the innermost ring that has one. It serves a
        // control whose reachable points all belong to controls within it.
        fallback = fallback.value_or(point);
    }
    return fallback;
}

std::vector<Ref<Node>> VisibleNodes() {
    std::vector<Ref<Node>> found;
    CollectActive(Scene::Root(), IsVisible, found);
    return found;
}

std::vector<Ref<Node>> ActiveControls() {
    std::vector<Ref<Node>> found;
    CollectActive(Scene::Root(), TakesInput, found);
    return found;
}

}  // namespace drive
