#pragma once

#include "engine/scene/Component.h"

namespace core {

// A weak reference to an implementation of T, which may be given as the node that carries it.
template <class T>
class SerializableInterface {
public:
    SerializableInterface() = default;
    explicit SerializableInterface(engine::Ref<engine::Object> object) : obj(std::move(object)) {}

    engine::Ref<T> GetInstance() {
        if (!m_Instance) {
            const auto node = obj.As<engine::Node>();
            SetInstance(node ? node->template Get<T>() : obj.As<T>());
        }
        return m_Instance;
    }

    void SetInstance(engine::Ref<T> instance) {
        obj = instance.template As<engine::Object>();
        m_Instance = std::move(instance);
    }

private:
    engine::Ref<engine::Object> obj;
    engine::Ref<T> m_Instance;
};

}  // namespace core
