#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

// Routines: code that waits and still reads top to bottom.
//
// Calling a function that returns Routine or Task<T> runs nothing yet. Either await the result, which runs it as part
// of the calling routine and passes on its value or exception, or start it with an owner. A started routine runs at
// once to its first wait, and routines resume in the order they waited. It ends, without running any further, when its
// owner ends, when it is stopped, or when an Object dies whose member routine it is inside. An exception that nothing
// catches ends that routine only, and is logged.
//
// Parameters go by value, and a coroutine is never a capturing lambda: both would dangle after the first wait.
namespace engine {

struct Strand;

// Something to co_await. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Phase : std::uint8_t { FixedStep, Frame, EndOfFrame };

    Phase phase = Phase::Frame;
    std::int64_t firstFrame = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

Wait NextFrame();
Wait FixedStep();
Wait EndOfFrame();            // After this frame is drawn.
Wait Seconds(float seconds);  // At least until the next frame.
// Checked at once and then every frame, so what already holds costs no frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

namespace detail {

struct PromiseBase {
    PromiseBase() = default;
    // The compiler passes a member routine's object first.
    template <std::derived_from<Object> Self, class... Rest>
    explicit PromiseBase(const Self& object, const Rest&... /*rest*/) : self(&object) {}

    struct FinalWait {
        std::coroutine_handle<> next;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> /*finished*/) const noexcept { return next; }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalWait final_suspend() const noexcept;
    void unhandled_exception() { error = std::current_exception(); }

    void Enter(std::coroutine_handle<> awaiting);
    void Rethrow() const;

    Owner self = Owner::Forever();
    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

// Owns a coroutine's frame and runs it when awaited.
template <class Promise>
class Coroutine {
public:
    explicit Coroutine(Promise& promise) : handle(std::coroutine_handle<Promise>::from_promise(promise)) {}
    Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Coroutine() {
        if (handle) {
            handle.destroy();
        }
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) {
        handle.promise().Enter(awaiting);
        return handle;
    }

protected:
    std::coroutine_handle<Promise> handle;
};

struct RoutinePromise : PromiseBase {
    using PromiseBase::PromiseBase;
    Routine get_return_object();
    void return_void() const {}
};

template <class T>
struct TaskPromise;

}  // namespace detail

class [[nodiscard]] Routine : public detail::Coroutine<detail::RoutinePromise> {
public:
    using promise_type = detail::RoutinePromise;
    using Coroutine::Coroutine;

    void await_resume() const { handle.promise().Rethrow(); }

private:
    friend class Scheduler;
};

// A routine with a result.
template <class T>
class [[nodiscard]] Task : public detail::Coroutine<detail::TaskPromise<T>> {
public:
    using promise_type = detail::TaskPromise<T>;
    using detail::Coroutine<promise_type>::Coroutine;

    T await_resume() const {
        this->handle.promise().Rethrow();
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a task that did not throw has returned its value.
        return std::move(*this->handle.promise().value);
    }
};

template <class T>
struct detail::TaskPromise : PromiseBase {
    using PromiseBase::PromiseBase;
    Task<T> get_return_object() { return Task<T>(*this); }
    void return_value(T result) { value.emplace(std::move(result)); }

    std::optional<T> value;
};

// Watches or stops a started routine. Dropping the handle leaves the routine running; awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Strand> strand) : strand(std::move(strand)) {}

    bool IsRunning() const;
    // A routine that stops itself finishes its current step.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<Strand> strand;
};

RoutineHandle StartRoutine(Owner owner, Routine routine);

// Runs the action after a delay, unless the owner ends or the handle is stopped first.
RoutineHandle CallAfter(Owner owner, float seconds, std::function<void()> action);

// Runs the routines side by side and ends with the last. They end early when the waiting routine does.
Routine WhenAll(std::vector<Routine> routines);

template <std::same_as<Routine>... Routines>
Routine WhenAll(Routines... routines) {
    std::vector<Routine> list;
    (list.push_back(std::move(routines)), ...);
    return WhenAll(std::move(list));
}

// True when the routine ended within the time; otherwise it is stopped.
Task<bool> Within(float seconds, Routine routine);

// A flag that is shared by its copies, for asking a routine to wind itself up.
class Cancellation {
public:
    void Cancel() const { *cancelled = true; }
    bool IsCancelled() const { return *cancelled; }

private:
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

}  // namespace engine
