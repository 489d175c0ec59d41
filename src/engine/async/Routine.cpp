/*
 * Makes the waits and links coroutines to the strand that runs them. A wait records itself and its
 * coroutine in the current strand, and the Scheduler resumes it from there. Awaiting a nested
 * routine pushes its object onto the strand's owners, and finishing pops it and continues the
 * caller. These hooks need a current strand, so they work only inside a started routine.
 */
#include "engine/async/Routine.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/async/Time.h"

namespace engine {
namespace {

// Keeps 0.1 s at six frames, though the nearest float is a little more.
constexpr double FRAME_TOLERANCE = 1e-3;
// Keeps an infinite or huge delay within the range of the integer cast.
constexpr double MOST_FRAMES = 1e15;

Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    Strand& strand = Scheduler::Current();
    // The innermost suspended coroutine, which is the one to resume, not the strand's outermost
    // routine.
    strand.waiter = waiter;
    strand.wait = *this;
}

Wait NextFrame() {
    return {Wait::Phase::Frame, Time::Frame() + 1, {}};
}

Wait FixedStep() {
    return {Wait::Phase::FixedStep, 0, {}};
}

Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame, 0, {}};
}

Wait Seconds(float seconds) {
    const double frames = std::ceil(static_cast<double>(seconds) * Time::FRAMES_PER_SECOND - FRAME_TOLERANCE);
    // Zero, negative and NaN delays fail the comparison and wait one frame. For 0.1 s, 6 - 0.001
    // rounds up to 6 frames.
    const double bounded = frames > 1 ? std::min(frames, MOST_FRAMES) : 1;
    return {Wait::Phase::Frame, Time::Frame() + static_cast<std::int64_t>(bounded), {}};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Phase::Frame, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([holds = std::move(condition)] { return !holds(); });
}

void detail::PromiseBase::Enter(std::coroutine_handle<> awaiting) {
    caller = awaiting;
    Scheduler::Current().owners.push_back(self);
}

detail::PromiseBase::FinalWait detail::PromiseBase::final_suspend() const noexcept {
    // No caller means this is the strand's outermost routine, so control returns to
    // Scheduler::Step.
    if (!caller) {
        return {std::noop_coroutine()};
    }
    Scheduler::Current().owners.pop_back();
    return {caller};
}

void detail::PromiseBase::Rethrow() const {
    if (error) {
        std::rethrow_exception(error);
    }
}

Routine detail::RoutinePromise::get_return_object() {
    return Routine(*this);
}

bool RoutineHandle::IsRunning() const {
    const auto locked = strand.lock();
    return locked && locked->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto locked = strand.lock()) {
        locked->Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    // Captures a copy of the handle, since the condition may be checked long after this one is
    // gone.
    return While([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return Scheduler::Start(std::move(owner), std::move(routine));
}

RoutineHandle CallAfter(Owner owner, float seconds, std::function<void()> action) {
    return StartRoutine(std::move(owner), Delayed(seconds, std::move(action)));
}

Routine WhenAll(std::vector<Routine> routines) {
    // Owns the child routines. It lives in this coroutine's frame, so destroying the frame ends
    // them too.
    Object scope;
    std::vector<RoutineHandle> handles;
    handles.reserve(routines.size());
    for (Routine& routine : routines) {
        handles.push_back(scope.StartRoutine(std::move(routine)));
    }
    co_await Until([&handles] { return std::ranges::none_of(handles, &RoutineHandle::IsRunning); });
}

Task<bool> Within(float seconds, Routine routine) {
    Object scope;
    // Borrows the rounding of Seconds, so the limit falls on the frame where an equal wait would
    // end.
    const std::int64_t deadline = Seconds(seconds).firstFrame;
    const RoutineHandle handle = scope.StartRoutine(std::move(routine));
    co_await Until([&] { return !handle.IsRunning() || Time::Frame() >= deadline; });
    // Read while scope still lives. A routine that ended by an exception also counts as ended.
    co_return !handle.IsRunning();
}

}  // namespace engine
