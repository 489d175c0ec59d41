/*
 * Keeps the registry of component classes by name and moves a component through its life.
 * RefreshRunning compares the flags and the node's activity with `running` and calls OnEnable or
 * OnDisable on a change, so it has to follow a change to any of them. Hooks run under Guarded, so
 * one that throws does not stop the steps after it.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/scene/Guard.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::map<std::string, ComponentFactory, std::less<>>& Factories() {
    // Made on first use, since classes register from static initialisers, whose order across files
    // is not fixed.
    static std::map<std::string, ComponentFactory, std::less<>> factories;
    return factories;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second) {
        throw std::logic_error("Two component classes are named " + std::string(name));
    }
    return true;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Component::Remove() {
    if (dying) {
        return;
    }
    // Set first, so that a hook that calls Remove again returns at once.
    dying = true;
    RefreshRunning();
    Finish();
    EndLife();
    auto& siblings = node->components;
    // Looked up after the hooks, which may have changed the list.
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    Scene::Bury(std::move(*place));
    siblings.erase(place);
}

RoutineHandle Component::StartWhileEnabled(Routine routine) {
    if (!enabled || !node->ActiveInHierarchy()) {
        return {};
    }
    return engine::StartRoutine(Owner::WhileEnabled(this), std::move(routine));
}

void Component::Create() {
    if (!created && !dying) {
        created = true;
        Guarded([this] { OnCreate(); });
    }
}

void Component::RefreshRunning() {
    const bool shouldRun = created && enabled && !dying && node->ActiveInHierarchy();
    if (shouldRun == running) {
        return;
    }
    // Set before the hook, which may itself call SetEnabled.
    running = shouldRun;
    if (running) {
        Scene::Schedule(*this);
        Guarded([this] { OnEnable(); });
    } else {
        EndEnabledSpan();
        Guarded([this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(created, false)) {
        Guarded([this] { OnDestroy(); });
    }
}

}  // namespace engine
