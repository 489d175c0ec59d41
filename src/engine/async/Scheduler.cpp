/*
 * Holds the suspended strands in one queue per phase and resumes those that are due. Start and
 * Resume both go through Step, which runs a strand to its next wait and then either files it under
 * the new phase or stops it. The strand being stepped is the current one, which waits and nested
 * routines reach through Current.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>
#include <array>

#include "engine/async/Time.h"
#include "engine/scene/Guard.h"

namespace engine {
namespace {

using Queue = std::vector<std::shared_ptr<Strand>>;

std::array<Queue, 3> queues;
// Null between steps, so Current may be called only from code that a strand is running.
Strand* current = nullptr;

Queue& QueueOf(Wait::Phase phase) {
    return queues.at(static_cast<std::size_t>(phase));
}

bool IsDue(Strand& strand) {
    if (Time::Frame() < strand.wait.firstFrame) {
        return false;
    }
    // A condition that throws ends its own strand and leaves the rest of the pass to go on.
    try {
        return !strand.wait.condition || strand.wait.condition();
    } catch (...) {
        LogCurrentException();
        strand.Stop();
        return false;
    }
}

// By index, since the locals of a routine that ends may start or stop others.
template <class Predicate>
void StopWhere(Predicate shouldStop) {
    for (Queue& queue : queues) {
        for (std::size_t index = 0; index < queue.size(); ++index) {  // NOLINT(modernize-loop-convert)
            if (shouldStop(*queue[index])) {
                queue[index]->Stop();
            }
        }
        std::erase_if(queue, [](const auto& strand) { return strand->stopped; });
    }
}

}  // namespace

bool Strand::IsRunning() const {
    return !stopped && std::ranges::all_of(owners, &Owner::IsAlive);
}

void Strand::Stop() {
    stopped = true;
    // A running coroutine's frame must not be destroyed. Here only the flag is set, and Step calls
    // Stop again once the coroutine has suspended.
    if (!executing) {
        // The member is emptied before the frame dies, so a destructor in it that calls Stop again
        // finds nothing left to destroy.
        const std::optional<Routine> ended = std::exchange(routine, std::nullopt);
    }
}

RoutineHandle Scheduler::Start(Owner owner, Routine routine) {
    const auto strand = std::make_shared<Strand>();
    // Owner and handle are read before the routine is moved away below.
    strand->owners = {std::move(owner), routine.handle.promise().self};
    strand->waiter = routine.handle;
    strand->routine = std::move(routine);
    if (strand->IsRunning()) {
        Step(strand);
    }
    return RoutineHandle(strand);
}

Strand& Scheduler::Current() {
    return *current;
}

void Scheduler::Step(const std::shared_ptr<Strand>& strand) {
    // A routine may start another within its step, so the outer strand is put back afterwards.
    Strand* outer = std::exchange(current, strand.get());
    strand->executing = true;
    strand->waiter.resume();
    strand->executing = false;
    current = outer;

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Stop leaves a strand its routine while that executes.
    const auto handle = strand->routine->handle;
    if (handle.done()) {
        // The exception was kept in the promise; rethrowing it here under guard gets it logged.
        Guarded([handle] { handle.promise().Rethrow(); });
    }
    if (handle.done() || !strand->IsRunning()) {
        strand->Stop();
    } else {
        QueueOf(strand->wait.phase).push_back(strand);
    }
}

void Scheduler::Resume(Wait::Phase phase) {
    Queue& queue = QueueOf(phase);
    Queue stillWaiting;
    // Strands that wait again during this pass land in the emptied queue and are not resumed
    // twice.
    for (auto& strand : std::exchange(queue, {})) {
        if (!strand->IsRunning()) {
            strand->Stop();
        } else if (IsDue(*strand) && strand->IsRunning()) {
            Step(strand);
        } else {
            stillWaiting.push_back(std::move(strand));
        }
    }
    // Those passed over have waited longer, so they go ahead of the newly filed ones.
    queue.insert(queue.begin(), stillWaiting.begin(), stillWaiting.end());
}

void Scheduler::DropOrphans() {
    StopWhere([](const Strand& strand) { return !strand.IsRunning(); });
}

void Scheduler::StopAll() {
    StopWhere([](const Strand& /*strand*/) { return true; });
}

}  // namespace engine
