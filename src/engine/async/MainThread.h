#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace engine {

// The way from another thread into the game, which runs on one thread only.
class MainThread {
public:
    // Safe from any thread, given an Owner that was made on the main one. The action runs in the next frame, in the
    // order of posting, unless its owner has ended by then.
    static void Post(Owner owner, std::function<void()> action);

private:
    friend class Scene;

    static void RunPosted();
    static void DropPosted();
};

}  // namespace engine
