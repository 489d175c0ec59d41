#include "engine/scene/Scene.h"

#include "engine/async/MainThread.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Time.h"
#include "engine/async/Tween.h"
#include "engine/scene/Guard.h"

namespace engine {
namespace {

std::unique_ptr<Node> root;
int run = 0;
// Holds every running component. One that stopped is dropped at the end of the frame, before anything is freed.
std::vector<Component*> schedule;
std::vector<std::unique_ptr<Object>> graveyard;

int CountBelow(const Node& node) {
    int count = node.ChildCount();
    for (const auto& child : node.OwnedChildren()) {
        count += CountBelow(*child);
    }
    return count;
}

// By index, since a hook may enable further components, which then join this same walk.
template <class Visitor>
void ForEachRunning(Visitor visit) {
    for (std::size_t index = 0; index < schedule.size(); ++index) {  // NOLINT(modernize-loop-convert)
        Component& component = *schedule[index];
        if (component.IsActiveAndEnabled()) {
            Guarded([&] { visit(component); });
        }
    }
}

}  // namespace

Node& Scene::Root() {
    if (!root) {
        root = Node::Make("");
    }
    return *root;
}

int Scene::NodeCount() {
    return CountBelow(Root());
}

void Scene::BeginFrame() {
    Time::Advance();
}

void Scene::Simulate() {
    MainThread::RunPosted();
    RunStartHooks();
    RunFrameHook(&Component::OnFixedUpdate);
    Scheduler::Resume(Wait::Phase::FixedStep);
    RunFrameHook(&Component::OnUpdate);
    Scheduler::Resume(Wait::Phase::Frame);
    Tween::AdvanceAll();
    // What this frame has shown is started before it is first drawn.
    RunStartHooks();
    RunFrameHook(&Component::OnLayout);
    FreeDestroyed();
}

void Scene::EndFrame() {
    Scheduler::Resume(Wait::Phase::EndOfFrame);
}

void Scene::NotifyFocus(bool focused) {
    ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void Scene::Reset() {
    Scheduler::StopAll();
    while (Root().ChildCount() > 0) {
        Root().Child(Root().ChildCount() - 1)->Destroy();
    }
    Scheduler::StopAll();
    Tween::KillAll();
    MainThread::DropPosted();
    FreeDestroyed();
    Time::Reset();
    ++run;
}

int Scene::Run() {
    return run;
}

void Scene::Schedule(Component& component) {
    if (!std::exchange(component.scheduled, true)) {
        schedule.push_back(&component);
    }
}

void Scene::Bury(std::unique_ptr<Object> object) {
    graveyard.push_back(std::move(object));
}

void Scene::RunStartHooks() {
    ForEachRunning([](Component& component) {
        if (!std::exchange(component.started, true)) {
            component.OnStart();
        }
    });
}

void Scene::RunFrameHook(void (Component::*hook)()) {
    ForEachRunning([hook](Component& component) {
        if (component.started) {
            (component.*hook)();
        }
    });
}

void Scene::FreeDestroyed() {
    // A routine's locals may still point into its owner, so the routine goes first.
    Scheduler::DropOrphans();
    std::erase_if(schedule, [](Component* component) {
        component->scheduled = component->running;
        return !component->running;
    });
    std::exchange(graveyard, {}).clear();
}

}  // namespace engine
