#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// The one tree of nodes, and the steps of a frame that run it. Components get their frames in the order in which
// they were enabled.
class Scene {
public:
    static Node& Root();

    // Searches of the whole tree, hidden nodes included. They are slow: keep what they find.
    template <class T>
    static Ref<T> Find() {
        return Root().GetInChildren<T>();
    }
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        return Root().GetAllInChildren<T>();
    }
    static int NodeCount();

    // A frame is: BeginFrame, the loop's input and finished downloads, Simulate, the loop's drawing, EndFrame.
    static void BeginFrame();
    // Posted actions, start hooks, fixed step, updates, routines, tweens and clips, layout, destruction.
    static void Simulate();
    // Resumes the routines that wait for the end of the frame.
    static void EndFrame();

    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    // Destroys every node, ends every routine and tween, and sets the time back to zero.
    static void Reset();
    // Counts the resets, so that what lasts for one run of the game can tell that another has begun.
    static int Run();

private:
    friend class Component;
    friend class Node;

    static void Schedule(Component& component);
    static void Bury(std::unique_ptr<Object> object);
    static void RunStartHooks();
    static void RunFrameHook(void (Component::*hook)());
    static void FreeDestroyed();
};

}  // namespace engine
