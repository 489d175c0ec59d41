/*
 * Keeps a list of subscribers for each channel and calls them when the channel is raised. Which
 * channels an object belongs to is worked out once for its class, by testing it against the
 * registered channels, and both subscribing and unsubscribing go by that answer. Outside a raise
 * the lists are changed directly; during one, entries are only blanked, and the outermost raise
 * erases them.
 */
#include "core/entities/EventBus.h"

#include <algorithm>

#include "engine/scene/Guard.h"

namespace core {
namespace {

std::map<std::type_index, bool (*)(const IGlobalSubscriber&)>& Channels() {
    // Channels register themselves while static variables are being initialised. A static inside a
    // function is made on first use, so the map exists whichever source file comes first.
    static std::map<std::type_index, bool (*)(const IGlobalSubscriber&)> channels;
    return channels;
}

// A new object may come to lie where a dead one lay, and must not be taken for it.
void DropDead(SubscribersList& subscribers) {
    const auto isDead = [](const SubscribersList::Entry& entry) { return !entry.life.IsAlive(); };
    if (!subscribers.Executing) {
        std::erase_if(subscribers.List, isDead);
        return;
    }
    for (SubscribersList::Entry& entry : subscribers.List) {
        if (entry.subscriber && isDead(entry)) {
            entry.subscriber = nullptr;
            subscribers._isNeedsCleanUp = true;
        }
    }
}

void CleanUp(SubscribersList& subscribers) {
    if (std::exchange(subscribers._isNeedsCleanUp, false)) {
        std::erase_if(subscribers.List, [](const SubscribersList::Entry& entry) { return !entry.subscriber; });
    }
}

}  // namespace

void IGlobalSubscriber::Subscribe() {
    EventBus::Subscribe(*this);
}

void IGlobalSubscriber::Unsubscribe() {
    EventBus::Unsubscribe(*this);
}

std::type_index EventBusHelper::RegisterChannel(std::type_index channel, Test isImplementedBy) {
    Channels().emplace(channel, isImplementedBy);
    return channel;
}

const std::vector<std::type_index>& EventBusHelper::GetSubscriberTypes(const IGlobalSubscriber& subscriber) {
    // The key is the object's dynamic type, so all objects of a class share one answer. The answer
    // is never refreshed: a channel registered after it would stay unknown to that class.
    const auto [entry, isNew] = CashedSubscriberTypes.try_emplace(typeid(subscriber));
    if (isNew) {
        for (const auto& [channel, isImplementedBy] : Channels()) {
            if (isImplementedBy(subscriber)) {
                entry->second.push_back(channel);
            }
        }
    }
    return entry->second;
}

void EventBus::Subscribe(IGlobalSubscriber& subscriber) {
    const auto* object = dynamic_cast<const engine::Object*>(&subscriber);
    for (const std::type_index channel : EventBusHelper::GetSubscriberTypes(subscriber)) {
        SubscribersList& subscribers = Subscribers[channel];
        DropDead(subscribers);
        // An engine object is watched directly, and another subscriber through its own life
        // member, which ends with it.
        subscribers.List.push_back({&subscriber, object ? object : &subscriber.life});
    }
}

void EventBus::Unsubscribe(IGlobalSubscriber& subscriber) {
    for (const std::type_index channel : EventBusHelper::GetSubscriberTypes(subscriber)) {
        const auto list = Subscribers.find(channel);
        if (list == Subscribers.end()) {
            continue;
        }
        SubscribersList& subscribers = list->second;
        DropDead(subscribers);
        // Takes out one entry per channel, the earliest, so an object that subscribed twice is
        // still called once.
        const auto first = std::ranges::find(subscribers.List, &subscriber, &SubscribersList::Entry::subscriber);
        if (first == subscribers.List.end()) {
            continue;
        }
        if (subscribers.Executing) {
            first->subscriber = nullptr;
            subscribers._isNeedsCleanUp = true;
        } else {
            subscribers.List.erase(first);
        }
    }
}

void EventBus::Raise(std::type_index channel, const std::function<void(IGlobalSubscriber&)>& action) {
    const auto found = Subscribers.find(channel);
    if (found == Subscribers.end()) {
        return;
    }
    // Actions may add channels to the map meanwhile; std::map does not move its elements, so this
    // reference stays valid.
    SubscribersList& subscribers = found->second;
    // A raise within a raise of the same channel leaves the clean-up to the outer one.
    const bool outer = std::exchange(subscribers.Executing, true);
    const std::vector<SubscribersList::Entry> snapshot = subscribers.List;
    for (const SubscribersList::Entry& entry : snapshot) {
        // A nested raise may copy entries that are blank already, hence the null test. Life is
        // checked right before each call, because an earlier action may have destroyed the object.
        if (entry.subscriber && entry.life.IsAlive()) {
            engine::Guarded([&] { action(*entry.subscriber); });
        }
    }
    subscribers.Executing = outer;
    if (!outer) {
        CleanUp(subscribers);
    }
}

}  // namespace core
