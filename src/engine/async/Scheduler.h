#pragma once

#include "engine/async/Routine.h"

namespace engine {

// A started routine together with the routines it is awaiting.
struct Strand : std::enable_shared_from_this<Strand> {
    std::optional<Routine> routine;
    std::vector<Owner> owners;  // The starter, then the object of each routine on the way in.
    std::coroutine_handle<> waiter;
    Wait wait;
    bool executing = false;
    bool stopped = false;

    bool IsRunning() const;
    void Stop();
};

// Keeps the waiting routines and resumes them. Only the scene and Routine's own machinery call it.
class Scheduler {
public:
    static RoutineHandle Start(Owner owner, Routine routine);
    static Strand& Current();
    static void Resume(Wait::Phase phase);
    static void DropOrphans();
    static void StopAll();

private:
    static void Step(const std::shared_ptr<Strand>& strand);
};

}  // namespace engine
