#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/scene/Object.h"

namespace core {

// The base of every channel of the event bus. A channel is an interface that derives from this one *virtually*, and a
// subscriber is any object that implements some channels.
class IGlobalSubscriber {
public:
    virtual ~IGlobalSubscriber() = default;

    void Subscribe();
    void Unsubscribe();

private:
    friend class EventBus;

    engine::Object life;  // For a subscriber that is no engine object itself.
};

// A controller that subscribes itself and its parts in one call.
class IGlobalControllerSubscriber {
public:
    virtual ~IGlobalControllerSubscriber() = default;

    virtual void SubscribeComponent() = 0;
    virtual void UnsubscribeComponent() = 0;
};

// The subscribers of one channel, in the order in which they came. While a raise walks the list, one who leaves is
// blanked in place, so that positions do not shift under the walk, and the blanks go when the raise ends.
struct SubscribersList {
    struct Entry {
        IGlobalSubscriber* subscriber;  // Null once blanked.
        engine::Owner life;
    };

    bool _isNeedsCleanUp = false;
    bool Executing = false;
    std::vector<Entry> List;
};

// Knows which channels a subscriber's class implements.
class EventBusHelper {
public:
    static const std::vector<std::type_index>& GetSubscriberTypes(const IGlobalSubscriber& subscriber);

private:
    friend class EventBus;

    using Test = bool (*)(const IGlobalSubscriber&);

    static std::type_index RegisterChannel(std::type_index channel, Test isImplementedBy);

    // Every channel that some code raises is known before the game starts, since raising it names this variable.
    template <class T>
    static inline const std::type_index CHANNEL = RegisterChannel(
        typeid(T), [](const IGlobalSubscriber& subscriber) { return dynamic_cast<const T*>(&subscriber) != nullptr; });

    static inline std::map<std::type_index, std::vector<std::type_index>> CashedSubscriberTypes;
};

// Lets objects talk without holding references to each other:
//
//     EventBus::RaiseEvent<IToolTaken>([&](IToolTaken& listener) { listener.OnToolTaken(tool); });
//
// A raise walks a snapshot. One who subscribes meanwhile waits for the next raise, one who unsubscribes is still
// called, and one who is destroyed is not. A subscriber that throws is logged, and the rest still run.
class EventBus {
public:
    // Subscribing twice means being called twice.
    static void Subscribe(IGlobalSubscriber& subscriber);
    static void Unsubscribe(IGlobalSubscriber& subscriber);

    template <class T, class Action>
    static void RaiseEvent(Action&& action) {
        Raise(EventBusHelper::CHANNEL<T>,
              [&action](IGlobalSubscriber& subscriber) { std::invoke(action, dynamic_cast<T&>(subscriber)); });
    }

private:
    static void Raise(std::type_index channel, const std::function<void(IGlobalSubscriber&)>& action);

    static inline std::map<std::type_index, SubscribersList> Subscribers;
};

}  // namespace core
