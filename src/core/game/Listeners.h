#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Guard.h"
#include "engine/scene/Ref.h"

namespace core {

class IUpdatableOncePerSecond {
public:
    virtual ~IUpdatableOncePerSecond() = default;
    virtual void UpdateOncePerSecond() = 0;
};

class IUpdatableOncePerMinute {
public:
    virtual ~IUpdatableOncePerMinute() = default;
    virtual void UpdateOncePerMinute() = 0;
};

// Those whom the main loop calls, newest first. A listener is an engine::Object: it is listed at most once, and
// leaves when it is destroyed. During a walk any listener may add or remove any other.
template <class Listener>
class ListenerList {
public:
    void Add(engine::Ref<Listener> listener) {
        if (!Contains(listener)) {
            listeners.push_back(std::move(listener));
        }
    }
    void Remove(const engine::Ref<Listener>& listener) { std::erase(listeners, listener); }
    bool Contains(const engine::Ref<Listener>& listener) const {
        return std::ranges::find(listeners, listener) != listeners.end();
    }

    void CallEach(void (Listener::*update)()) {
        Remove(nullptr);
        const auto snapshot = listeners;
        for (auto listener = snapshot.rbegin(); listener != snapshot.rend(); ++listener) {
            if (*listener && Contains(*listener)) {
                engine::Guarded([&] { (listener->Get()->*update)(); });
            }
        }
    }

private:
    std::vector<engine::Ref<Listener>> listeners;
};

// What SecondListener and MinuteListener share.
class PeriodicCall : public engine::Object {
public:
    PeriodicCall(engine::Owner owner, std::function<void()> action)
        : owner(std::move(owner)), action(std::move(action)) {}

    template <class T>
    PeriodicCall(T* object, void (T::*method)()) : PeriodicCall(object, [object, method] { (object->*method)(); }) {}

protected:
    void Call() const {
        if (owner.IsAlive()) {
            action();
        }
    }

private:
    engine::Owner owner;
    std::function<void()> action;
};

// A member that calls its owner once a second between Start and Stop, hidden or not, and needs no tidying up:
//     core::SecondListener ticks{this, &GiftButton::ShowWhetherDue};
class SecondListener final : public PeriodicCall, public IUpdatableOncePerSecond {
public:
    using PeriodicCall::PeriodicCall;

    // Both may be called twice.
    void Start();
    void Stop();
    bool IsListening();

private:
    void UpdateOncePerSecond() override { Call(); }
};

// The same, once a minute.
class MinuteListener final : public PeriodicCall, public IUpdatableOncePerMinute {
public:
    using PeriodicCall::PeriodicCall;

    void Start();
    void Stop();
    bool IsListening();

private:
    void UpdateOncePerMinute() override { Call(); }
};

}  // namespace core
