/*
 * Builds, changes and takes down the scene's tree. Adopt and Detach hand a node's unique_ptr
 * between child lists, after which RefreshActivity fits the visibility flags to the new place.
 * Destroy finishes the components while the subtree is whole, then ends the lives, then leaves the
 * subtree with Scene::Bury. Since hooks may change the tree, the walks that call them go over Refs
 * listed beforehand and skip those gone empty.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

int lastInstanceId = 0;

}  // namespace

Node::Node(Key /*key*/, std::string name) : name(std::move(name)), instanceId(++lastInstanceId) {}

Node::~Node() = default;

std::unique_ptr<Node> Node::Make(std::string name) {
    return std::make_unique<Node>(Key{}, std::move(name));
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& home = parent ? *parent : Scene::Root();
    Node& node = home.Adopt(Make(std::move(name)));
    node.layer = home.layer;
    // A new node starts with activeInHierarchy true; under a hidden parent this turns it off.
    node.RefreshActivity();
    return &node;
}

void Node::Destroy() {
    if (dying || !parent) {
        return;
    }
    // A hook may make or move further objects into the tree that is going, and those go with it.
    while (FinishComponents()) {
    }
    // Hooks are reached through Refs, which read as empty from here on, so the loop must be done
    // first.
    EndLives();
    Scene::Bury(Detach());
}

// Marks again on each pass, to catch what hooks have added. Destroy repeats this until the list is
// empty, so Finish must leave a component that the filter drops, or the loop would not end.
bool Node::FinishComponents() {
    MarkDying();
    std::vector<Ref<Component>> doomed;
    ListChildrenFirst(doomed);
    std::erase_if(doomed, [](const Ref<Component>& component) { return !component || !component->created; });
    // Parents go first, so that their hooks still find their children whole.
    std::ranges::reverse(doomed);
    // RefreshRunning goes through the whole list before the first Finish.
    for (const auto& component : doomed) {
        if (component) {
            component->RefreshRunning();
        }
    }
    for (const auto& component : doomed) {
        if (component) {
            component->Finish();
        }
    }
    return !doomed.empty();
}

void Node::DestroyChildren() {
    // Destroy erases from the child list, and a hook may take a sibling along, hence the snapshot
    // and the test.
    for (const Ref<Node>& child : Children()) {
        if (child) {
            child->Destroy();
        }
    }
}

void Node::MarkDying() {
    dying = true;
    for (const auto& component : components) {
        component->dying = true;
    }
    for (const auto& child : children) {
        child->MarkDying();
    }
}

void Node::EndLives() {
    EndLife();
    activeInHierarchy = false;
    for (const auto& component : components) {
        component->EndLife();
    }
    for (const auto& child : children) {
        child->EndLives();
    }
}

std::string Node::Path() const {
    // The root is left out: "Canvas" directly under it gives "Canvas", and "title" below that
    // gives "Canvas/title".
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool value) {
    if (active != value) {
        active = value;
        RefreshActivity();
    }
}

// All flags change before the first hook runs, so a hook sees a consistent tree and may change it again.
void Node::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    for (const auto& component : affected) {
        if (component) {
            component->RefreshRunning();
        }
    }
}

void Node::PropagateActivity(std::vector<Ref<Component>>& affected) {
    const bool shown = active && IsAlive() && (!parent || parent->activeInHierarchy);
    // Flags below depend on this one, so when it stays the same the walk can stop: hiding a node
    // under a hidden parent runs no hooks.
    if (shown == activeInHierarchy) {
        return;
    }
    activeInHierarchy = shown;
    if (!shown) {
        EndEnabledSpan();
    }
    for (const auto& child : children) {
        child->PropagateActivity(affected);
    }
    for (const auto& component : components) {
        affected.emplace_back(component.get());
    }
}

void Node::SetParent(Ref<Node> value, bool keepWorldPosition) {
    Node& home = value ? *value : Scene::Root();
    if (&home == parent || dying) {
        return;
    }
    if (home.IsWithin(*this)) {
        throw std::logic_error(Path() + " cannot be moved into itself");
    }
    // These depend on the old parent, so they are read before Detach.
    const Vec3 worldPosition = Position();
    const Vec3 worldScale = WorldScale();
    const float worldRotation = Rotation();
    const Vec2 size = Size();
    home.Adopt(Detach());
    if (keepWorldPosition) {
        const Vec3 homeScale = home.WorldScale();
        // A zero scale cannot be divided by, so the local scale then stays. Otherwise world scale
        // 2 under a home of scale 4 becomes 0.5.
        if (homeScale.x != 0 && homeScale.y != 0 && homeScale.z != 0) {
            SetLocalScale(worldScale / homeScale);
        }
        SetRotation(worldRotation);
        SetSize(size);
        SetPosition(worldPosition);
    }
    RefreshActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    child->Invalidate();
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out first, as the erase would otherwise destroy the node.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent->children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[static_cast<std::size_t>(index)].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) {
        snapshot.emplace_back(child.get());
    }
    return snapshot;
}

int Node::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) {
        return;
    }
    // Detach clears the parent, so it is kept here and put back. The index is clamped after the
    // removal: of three children two are left, so 5 becomes 2, the last place.
    Node* home = parent;
    std::unique_ptr<Node> self = Detach();
    parent = home;
    home->children.insert(home->children.begin() + std::clamp(index, 0, home->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent ? parent->ChildCount() : 0);
}

Ref<Node> Node::FindChild(std::string_view childName) const {
    const auto found =
        std::ranges::find(children, childName, [](const auto& child) -> std::string_view { return child->name; });
    return found == children.end() ? nullptr : found->get();
}

Node* Node::FindNearest(std::string_view descendantName) const {
    // Breadth first, so the shallowest match wins. The queue is walked by index because push_back
    // may move its storage.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == descendantName) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Node* step = FindNearest(path.substr(0, slash));
    // Each step settles for the nearest match without going back: "a/b" misses when the nearest
    // "a" has no "b", even if a farther "a" has one.
    return step && slash != std::string_view::npos ? step->Find(path.substr(slash + 1)) : step;
}

Ref<Node> Node::Require(std::string_view path) const {
    Ref<Node> found = Find(path);
    if (!found) {
        throw std::runtime_error(Path() + " has no node named " + std::string(path));
    }
    return found;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + ReadableName(type));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    return *components.emplace_back(std::move(component));
}

void Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // A dying node still takes ownership, but the component's life ends before any hook, so the
    // Ref that Add returns reads as empty.
    if (dying) {
        added.dying = true;
        added.EndLife();
        return;
    }
    Guarded([&added] { added.OnBind(); });
    added.Create();
    added.RefreshRunning();
}

void Node::ListChildrenFirst(std::vector<Ref<Component>>& list) const {
    for (const auto& child : children) {
        child->ListChildrenFirst(list);
    }
    for (const auto& component : components) {
        list.emplace_back(component.get());
    }
}

void Node::Awaken() {
    std::vector<Ref<Component>> fresh;
    ListChildrenFirst(fresh);
    // Each hook goes through the whole list before the next one starts, so OnBind has had its
    // round before the first Create. Components added by a hook are not listed; AddComponent runs
    // theirs.
    const auto round = [&fresh](void (*hook)(Component&)) {
        for (const auto& component : fresh) {
            if (component) {
                Guarded([&] { hook(*component); });
            }
        }
    };
    round([](Component& component) { component.OnBind(); });
    round([](Component& component) { component.Create(); });
    round([](Component& component) { component.RefreshRunning(); });
}

}  // namespace engine
