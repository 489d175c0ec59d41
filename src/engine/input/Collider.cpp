/*
 * Answers which shapes lie at a world point. Each collider describes itself in its node's local
 * units through LocalBounds and ContainsLocal, and the base class maps the point or the rectangle
 * between world and node. AllAt gathers the hits over the whole scene, sorted by depth. Nothing is
 * cached here, so moved nodes and changed sprites count at the next question.
 */
#include "engine/input/Collider.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(CapsuleCollider);
ENGINE_COMPONENT(OutlineCollider);

namespace {

// Smaller is nearer. Widened, since a layout may give any order, the lowest included.
std::pair<std::int64_t, float> DepthOf(const Ref<Collider>& collider) {
    const Ref<Drawable> drawable = collider->GetNode().Get<Drawable>();
    // Negated because a higher sorting order is nearer; z decides only between equal orders.
    return {drawable ? -std::int64_t{drawable->SortingOrder()} : 0, collider->GetNode().Position().z};
}

Vec2 FlipOf(const SpriteRenderer& renderer) {
    return {renderer.FlipX() ? -1 : 1, renderer.FlipY() ? -1 : 1};
}

}  // namespace

Rect Collider::Bounds() const {
    return GetNode().ToWorld().Bounds(LocalBounds());
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    return IsActiveAndEnabled() && Bounds().Contains(worldPoint) && ContainsLocal(GetNode().WorldToLocal(worldPoint));
}

std::vector<Ref<Collider>> Collider::AllAt(Vec2 worldPoint) {
    std::vector<Ref<Collider>> found;
    for (const Ref<Collider>& collider : Scene::Root().GetAllInChildren<Collider>(false)) {
        // Of two at one depth, the later is drawn over the earlier.
        if (collider->OverlapPoint(worldPoint)) {
            found.insert(std::ranges::lower_bound(found, DepthOf(collider), {}, DepthOf), collider);
        }
    }
    return found;
}

void BoxCollider::Configure(Settings& settings) {
    settings.Read("size", size);
    settings.Read("offset", offset);
}

bool CapsuleCollider::ContainsLocal(Vec2 point) const {
    const Vec2 half = Size() / 2.0F;
    const float radius = std::min(half.x, half.y);
    const Vec2 axis = half - radius;  // Half the straight part between the round ends.
    point -= Offset();
    // The nearest point of the straight middle part must lie within the radius. With size 4 by 2
    // the radius is 1 and that part runs from x -1 to 1: (1.9, 0) is 0.9 away and inside, (1.9,
    // 0.9) is about 1.27 away and outside.
    return Distance(point, Vec2(Clamp(point.x, -axis.x, axis.x), Clamp(point.y, -axis.y, axis.y))) <= radius;
}

Rect OutlineCollider::LocalBounds() const {
    const Ref<SpriteRenderer> renderer = GetNode().Get<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite()) return {};
    const Rect drawn = renderer->GetSprite().DrawnBounds();
    // A flip mirrors about the node's origin: a centre at (3, 1) moves to (-3, 1) under FlipX.
    return Rect::FromCenter(drawn.Center() * FlipOf(*renderer), drawn.Size());
}

bool OutlineCollider::ContainsLocal(Vec2 point) const {
    const Ref<SpriteRenderer> renderer = GetNode().Get<SpriteRenderer>();
    return renderer && renderer->GetSprite().Hits(point * FlipOf(*renderer));
}

}  // namespace engine
