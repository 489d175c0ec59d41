#pragma once

#include "engine/scene/Component.h"

namespace core {

template <class T>
engine::Ref<T> GetOrCreateComponent(engine::Node& node) {
    return node.GetOrAdd<T>();
}

// The T beside that component.
template <class T>
engine::Ref<T> GetOrCreateComponent(const engine::Component& neighbour) {
    return GetOrCreateComponent<T>(neighbour.GetNode());
}

}  // namespace core
