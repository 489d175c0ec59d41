/*
 * Gathers what is visible once, in the constructor, and can then paint it repeatedly. The world
 * becomes a flat sorted list, while each Canvas is kept as a node whose tree is walked when
 * painted. The lists hold plain pointers into the scene and own nothing.
 */
#include "engine/render/SceneWalk.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

// A dynamic_cast that misses is slow, and most do. Each class is asked only once, nearly always.
template <class T>
const T* RunningAs(const Component& component) {
    struct Answer {
        const std::type_info* type = nullptr;
        bool matches = false;
    };
    // One table for each T. Types that share a slot evict each other, which costs another
    // dynamic_cast but gives no wrong answer, since the stored type is compared first.
    static std::array<Answer, 509> answers;

    if (!component.IsActiveAndEnabled()) {
        return nullptr;
    }
    const std::type_info* type = &typeid(component);
    Answer& answer = answers[std::hash<const void*>()(type) % answers.size()];
    if (answer.type != type) {
        answer = {type, dynamic_cast<const T*>(&component) != nullptr};
    }
    return answer.matches ? static_cast<const T*>(&component) : nullptr;
}

}  // namespace

// Sorts by sorting order, then from high z to low, then by hierarchy. Within one order, z 5 comes
// before z 1 because -5 is less than -1, so z 1 is painted over it. The last key settles ties, as
// this sort is not stable.
SceneWalk::SceneWalk(Vec2 targetSize) : wholeTarget{.clip = Rect::FromMinMax({0, 0}, targetSize)} {
    Collect(Scene::Root());
    std::ranges::sort(world, {}, [](const WorldItem& item) {
        return std::tuple(item.drawable->SortingOrder(), -item.z, item.hierarchyOrder);
    });
}

void SceneWalk::Collect(const Node& node) {
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) {
        if (canvas->Enabled()) {
            canvases.push_back(&node);
        }
        // Nothing below a Canvas joins the world list, even when that Canvas is disabled and so
        // not painted.
        return;
    }
    for (const auto& component : node.OwnedComponents()) {
        if (const auto* drawable = RunningAs<Drawable>(*component)) {
            world.push_back({drawable, node.Position().z, world.size()});
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        // Checking the child alone is enough, because the walk does not enter an inactive parent.
        if (child->ActiveSelf()) {
            Collect(*child);
        }
    }
}

void SceneWalk::PaintWorld(const Camera& camera, Painter& painter) const {
    const Affine worldToPixels = camera.WorldToPixels(wholeTarget.clip.Size());
    for (const WorldItem& item : world) {
        const Node& node = item.drawable->GetNode();
        if (camera.Sees(node.Layer())) {
            painter.Paint(*item.drawable, worldToPixels * node.ToWorld(), wholeTarget);
        }
    }
}

void SceneWalk::PaintCanvases(Painter& painter) const {
    for (const Node* canvas : canvases) {
        PaintInterface(*canvas, wholeTarget, painter);
    }
}

// The appearance is passed by value, so a modifier affects this node and its descendants but not
// its siblings.
void SceneWalk::PaintInterface(const Node& node, Appearance appearance, Painter& painter) {
    // Modifiers run before the node's drawables are painted, whatever the order of its components.
    for (const auto& component : node.OwnedComponents()) {
        if (const auto* modifier = RunningAs<AppearanceModifier>(*component)) {
            modifier->Modify(appearance);
        }
    }
    // Skips the whole subtree, children included.
    if (appearance.alpha <= 0 || appearance.clip.IsEmpty()) {
        return;
    }
    for (const auto& component : node.OwnedComponents()) {
        if (const auto* drawable = RunningAs<Drawable>(*component)) {
            painter.Paint(*drawable, node.ToWorld(), appearance);
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->ActiveSelf()) {
            PaintInterface(*child, appearance, painter);
        }
    }
}

}  // namespace engine
