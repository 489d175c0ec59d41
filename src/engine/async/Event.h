#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Guard.h"
#include "engine/scene/Object.h"

namespace engine {

// A multicast callback. Handlers run in the order of subscription, over a snapshot: one may subscribe, unsubscribe,
// raise again or destroy the event's holder. A handler whose owner has ended is never called, and one that throws is
// logged while the rest still run.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    void Subscribe(Owner owner, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
        entries.push_back(std::make_shared<const Entry>(Entry{std::move(owner), std::move(handler)}));
    }

    // button->onClick.Subscribe(this, &SettingsWindow::ToggleSound);
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* object, Method method) {
        Subscribe(Owner(object), [object, method](Arguments... arguments) { (object->*method)(arguments...); });
    }

    // Removes every handler of that owner.
    void Unsubscribe(const Owner& owner) {
        std::erase_if(entries, [&owner](const auto& entry) { return entry->owner == owner; });
    }

    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }

    void Raise(Arguments... arguments) const {
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (entry->owner.IsAlive()) {
                Guarded([&] { entry->handler(arguments...); });
            }
        }
    }

private:
    struct Entry {
        Owner owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<const Entry>> entries;
};

}  // namespace engine
