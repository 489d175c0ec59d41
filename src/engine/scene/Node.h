#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/Math.h"
#include "engine/scene/Affine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

// One place in the scene's tree. A node owns its children and its components; everything else holds a Ref.
//
// Every node is also a rectangle that hangs between two anchors of its parent's rectangle. In the world all sizes are
// zero, so there the anchored position is simply the local position. y is up, angles are degrees counter-clockwise,
// and a smaller z is nearer. Under a canvas, world positions are screen pixels from the bottom left.
class Node final : public Object {
    struct Key {};  // Nodes come from Create or from a Template.

public:
    Node(Key key, std::string name);
    ~Node() override;

    // Makes an empty active node, as the last child of the parent or of the scene's root. It takes the parent's layer.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});

    // Disables and destroys the components of this node and of all below it, and takes it out of the tree at once.
    // The memory stays until the end of the frame, so an object may destroy itself mid-call. A second call does
    // nothing.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Path() const;  // "Canvas/SettingsWindow/closeButton"
    int InstanceId() const { return instanceId; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    // Hiding a node disables everything below it.
    void SetActive(bool value);
    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    // The tree. An empty parent stands for the scene's root, which itself has none.
    Ref<Node> Parent() const { return parent; }
    void SetParent(Ref<Node> value, bool keepWorldPosition = false);
    bool IsWithin(const Node& ancestor) const;  // Also true for the ancestor itself.
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const;
    std::vector<Ref<Node>> Children() const;  // A snapshot, safe to walk while the tree changes.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // Later siblings are drawn over earlier ones.
    void SetAsLastSibling();

    // Lookup by name, hidden nodes included. Each step of "frame/title" is the nearest descendant of that name, so a
    // layout may wrap a node without the code noticing. Find gives an empty Ref on a miss; Require throws.
    Ref<Node> FindChild(std::string_view childName) const;  // Direct children only.
    Ref<Node> Find(std::string_view path) const;
    Ref<Node> Require(std::string_view path) const;

    // The component on the node at that path, or on this node for an empty path. Throws when either is missing.
    template <class T>
    Ref<T> Require(std::string_view path = {}) const {
        const Node& target = path.empty() ? *this : *Require(path);
        T* component = target.Peek<T>();
        if (!component) {
            target.ThrowMissing(typeid(T));
        }
        return component;
    }

    // Components. T may be a base class or an interface. Add runs the bind, create and enable hooks before it returns.
    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        Ref<T> added = component.get();
        AddComponent(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> Get() const {
        return Peek<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() {
        Ref<T> component = Get<T>();
        return component ? component : Add<T>();
    }

    // Searches that begin with this node itself, in drawing order.
    template <class T>
    Ref<T> GetInParents() const {
        T* component = Peek<T>();
        return component || !parent ? Ref<T>(component) : parent->GetInParents<T>();
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = true) const {
        if (T* component = Peek<T>()) {
            return component;
        }
        for (const auto& child : children) {
            if (Ref<T> found = includeInactive || child->active ? child->GetInChildren<T>(includeInactive) : nullptr) {
                return found;
            }
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = true) const {
        std::vector<Ref<T>> found;
        Collect(found, includeInactive);
        return found;
    }

    // For the engine's own read-only walks. Any change to the tree invalidates them.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

    // Relative to the parent. The setters that take a Vec2 keep z.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    void SetLocalPosition(Vec2 value);
    void SetLocalZ(float value);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value, value, 1)); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);

    // In the world.
    Vec3 Position() const;
    void SetPosition(Vec3 value);
    void SetPosition(Vec2 value);
    Vec3 WorldScale() const;
    float Rotation() const;
    void SetRotation(float degrees);
    const Affine& ToWorld() const { return Placed().toWorld; }
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }

    // A further scale for passing feedback, such as a pressed button. LocalScale neither shows nor disturbs it.
    void SetFeedbackScale(Vec2 value);

    // The rectangle. Anchors and the pivot are fractions from the bottom left; all three start in the middle. The
    // anchored position leads from the anchors to the pivot, and the size delta is added to the span of the anchors.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return Placed().size; }
    void SetSize(Vec2 value);
    void SetOffsets(Vec2 min, Vec2 max);  // From each anchor to its corner of the rectangle.
    Rect LocalRect() const;               // Around the pivot.
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    struct Placement {
        Vec2 size{0, 0};
        Vec2 anchorPoint{0, 0};
        Affine toWorld;
        float z = 0;
        float zScale = 1;
    };

    static std::unique_ptr<Node> Make(std::string name);

    template <class T>
    T* Peek() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.emplace_back(match);
            }
        }
        for (const auto& child : children) {
            if (includeInactive || child->active) {
                child->Collect(found, includeInactive);
            }
        }
    }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void AddComponent(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Node* FindNearest(std::string_view descendantName) const;
    void Awaken();
    void ListChildrenFirst(std::vector<Ref<Component>>& list) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);
    void MarkDying();
    bool FinishComponents();  // False when none was left to finish.
    void EndLives();
    const Placement& Placed() const;
    void Invalidate();
    template <class T>
    void Change(T& field, T value);

    std::string name;
    int instanceId;
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = true;
    bool dying = false;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{0, 0};
    float z = 0;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    Vec2 feedbackScale{1, 1};
    mutable Placement placement;
    mutable bool stale = true;
};

}  // namespace engine
