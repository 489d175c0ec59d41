/*
 * Finds the node under the pointer and the node that gets a message for it. The UI is searched
 * first, as a walk down the node tree that tries the last child first; only when nothing there
 * stops the pointer are the colliders asked through the main camera. FindPointerHandler then
 * climbs from that hit to a node with an active handler for the role. The two steps are separate,
 * so a node can block the pointer without handling anything.
 */
#include "engine/input/HitTest.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/input/Collider.h"
#include "engine/input/HitArea.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

constexpr std::array ALL_ROLES{PointerRole::Click, PointerRole::Down,  PointerRole::Up,
                               PointerRole::Drag,  PointerRole::Hover, PointerRole::Wheel};

template <class... Handlers>
bool IsAnyOf(const Component& component) {
    return (dynamic_cast<const Handlers*>(&component) || ...);
}

template <class T>
const T* ActiveComponent(const Node& node) {
    for (const auto& component : node.OwnedComponents()) {
        const auto* match = dynamic_cast<const T*>(component.get());
        if (match && component->IsActiveAndEnabled()) return match;
    }
    return nullptr;
}

bool NodeHandles(const Node& node, PointerRole role) {
    return std::ranges::any_of(node.OwnedComponents(),
                               [role](const auto& component) { return HandlesPointer(*component, role); });
}

bool HasHandler(const Node& node) {
    return std::ranges::any_of(ALL_ROLES, [&node](PointerRole role) { return NodeHandles(node, role); });
}

bool StopsPointer(const Node& node, Vec2 point) {
    const bool inside = node.WorldRect().Contains(point) && node.LocalRect().Contains(node.WorldToLocal(point));
    if (const auto* graphic = inside ? ActiveComponent<Graphic>(node) : nullptr; graphic && graphic->TakesInput()) {
        return true;
    }
    if (const auto* area = ActiveComponent<HitArea>(node)) {
        // An active HitArea has the last word, so its node's plain rectangle is not tried after
        // it. One that filters, such as PointerListener, stops the pointer only while the node
        // handles some role; a plain one blocks even without a handler.
        return area->Contains(point) && (!IsAnyOf<IPointerFilter>(*area) || HasHandler(node));
    }
    return inside && HasHandler(node);
}

bool ShutsOut(const Node& node, Vec2 point) {
    const auto* group = ActiveComponent<CanvasGroup>(node);
    const auto* mask = ActiveComponent<RectMask>(node);
    // Either case drops the node together with everything below it.
    return (group && !group->BlocksInput()) || (mask && !mask->Contains(point));
}

Node* TopmostIn(Node& node, Vec2 point, bool underCanvas) {
    if (!node.ActiveSelf()) return nullptr;
    underCanvas = underCanvas || ActiveComponent<Canvas>(node);
    if (underCanvas && ShutsOut(node, point)) return nullptr;
    // Children are drawn over their parent and later ones over earlier, so the first hit in this
    // order is the topmost.
    for (const auto& child : std::views::reverse(node.OwnedChildren())) {
        if (Node* hit = TopmostIn(*child, point, underCanvas)) return hit;
    }
    return underCanvas && StopsPointer(node, point) ? &node : nullptr;
}

bool IsInteractable(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        if (const auto* group = ActiveComponent<CanvasGroup>(*node); group && !group->Interactable()) return false;
    }
    return true;
}

bool Implements(const Component& component, PointerRole role) {
    switch (role) {
        case PointerRole::Down:
            return IsAnyOf<IPointerDownHandler>(component);
        case PointerRole::Up:
            return IsAnyOf<IPointerUpHandler>(component);
        case PointerRole::Click:
            return IsAnyOf<IPointerClickHandler>(component);
        case PointerRole::Hover:
            // One of the two is enough, so that a node with only an exit handler still counts as
            // entered.
            return IsAnyOf<IPointerEnterHandler, IPointerExitHandler>(component);
        case PointerRole::Drag:
            return IsAnyOf<IBeginDragHandler, IDragHandler, IEndDragHandler>(component);
        case PointerRole::Wheel:
            return IsAnyOf<IWheelHandler>(component);
    }
    return false;
}

}  // namespace

Ref<Node> HitTest(Vec2 screenPoint) {
    if (!Rect::FromMinMax({}, Screen::Size()).Contains(screenPoint)) return {};
    const Ref<Node> hit = HitTestUi(screenPoint);
    return hit ? hit : HitTestWorld(screenPoint);
}

Ref<Node> HitTestUi(Vec2 screenPoint) {
    return TopmostIn(Scene::Root(), screenPoint, false);
}

Ref<Node> HitTestWorld(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    for (const Ref<Collider>& collider : Collider::AllAt(camera->ScreenToWorld(screenPoint))) {
        // Skips a collider whose layer the camera leaves out, so it cannot block one behind it.
        if (camera->Sees(collider->GetNode().Layer())) return &collider->GetNode();
    }
    return {};
}

bool HandlesPointer(const Component& component, PointerRole role) {
    if (!component.IsActiveAndEnabled() || !Implements(component, role)) return false;
    const auto* filter = dynamic_cast<const IPointerFilter*>(&component);
    return !filter || filter->Takes(role);
}

Ref<Node> FindPointerHandler(Ref<Node> hit, PointerRole role) {
    while (hit && !NodeHandles(*hit, role)) hit = hit->Parent();
    // A handler in a group that is not interactable ends the search with nothing; the message does
    // not climb on to a higher handler. For an empty hit the test passes and the empty Ref is
    // returned.
    return IsInteractable(hit) ? hit : nullptr;
}

}  // namespace engine
