#pragma once

#include <memory>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/scene/Node.h"

namespace engine {

class Settings;

// A piece of behaviour on a node.
//
// When a layout is instantiated the whole tree is built first, and then the hooks run in rounds, children before
// their parents and whether the node is hidden or not: every Configure, every OnBind, every OnCreate, and last
// OnEnable for what is active. OnStart runs before the first frame in which the component is active, and only active
// components get frames. An exception in a hook is logged and ends that hook only.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }
    const std::string& Name() const { return node->Name(); }
    void SetActive(bool value) { node->SetActive(value); }
    bool ActiveSelf() const { return node->ActiveSelf(); }

    // A disabled component stays on its node but gets no frames, is not drawn and takes no input.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }

    // Takes this component off its node; GetNode().Destroy() destroys the whole object.
    void Remove();

    // Like StartRoutine, but the routine also ends when the component is next hidden or disabled. On a component
    // that is hidden already it does not start.
    RoutineHandle StartWhileEnabled(Routine routine);

protected:
    // Reads this component's values from its layout. Not called for a component that code adds.
    virtual void Configure(Settings& /*settings*/) {}
    // Finds nodes and other components and does nothing else, so that any OnCreate may use any object of the tree.
    virtual void OnBind() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    // After routines, tweens and clips: the place for arranging children and following other nodes.
    virtual void OnLayout() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Both reach active components only.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // Lookups below this component's node, as on Node.
    Ref<Node> Require(std::string_view path) const { return node->Require(path); }
    template <class T>
    Ref<T> Require(std::string_view path = {}) const {
        return node->Require<T>(path);
    }

private:
    friend class Node;
    friend class Scene;
    friend class Template;

    void Create();
    void RefreshRunning();
    void Finish();

    Node* node = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool scheduled = false;
    bool dying = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, ComponentFactory factory);

// Empty for a name that no class has registered.
std::unique_ptr<Component> MakeComponent(std::string_view name);

}  // namespace engine

// Lets layouts name a component class. Write it once in the class's .cpp file, inside its namespace.
#define ENGINE_COMPONENT(Type)                                                          \
    [[maybe_unused]] static const bool REGISTERED_##Type = ::engine::RegisterComponent( \
        #Type, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })
