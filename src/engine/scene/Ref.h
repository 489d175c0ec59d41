#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

// A weak handle to an object. It reads as empty from the moment that object is destroyed. Reaching through an empty
// one throws, which ends the current hook, handler or routine with a logged error instead of crashing the game.
// T may be only declared where a Ref is merely held or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

    // T may also be an interface, as long as the instance behind it is an Object.
    template <std::derived_from<T> U>
    Ref(U* instance) : pointer(instance) {  // NOLINT(google-explicit-constructor)
        if (!instance) {
            return;
        }
        // For an Object this is a plain conversion; an interface finds the Object behind it at run time.
        owner = Owner(&dynamic_cast<const Object&>(*instance));
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), owner(other.owner) {}  // NOLINT(google-explicit-constructor)

    T* Get() const { return owner.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* instance = Get();
        if (!instance) {
            ThrowEmptyRef(typeid(T*));
        }
        return instance;
    }
    T& operator*() const { return *operator->(); }

    // Empty when the object is of another class.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    Owner owner = Owner::Forever();
};

}  // namespace engine
