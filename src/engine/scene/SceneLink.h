#pragma once

#include <string_view>

#include "engine/scene/Scene.h"

namespace engine {

// A Ref to the scene's one T, hidden or not, which finds it on first use. Only the files that use the link need T's
// header. Where several nodes carry a T, the link is given its node's name.
template <class T>
class SceneLink {
public:
    SceneLink() = default;
    explicit SceneLink(std::string_view literalNodeName) : nodeName(literalNodeName) {}

    Ref<T> Get() const {
        if (found) {
            return found;
        }
        if constexpr (std::same_as<T, Node>) {
            found = Scene::Root().Find(nodeName);
        } else if (nodeName.empty()) {
            found = Scene::Find<T>();
        } else if (const Ref<Node> node = Scene::Root().Find(nodeName)) {
            found = node->Get<T>();
        }
        return found;
    }

    explicit operator bool() const { return static_cast<bool>(Get()); }
    T* operator->() const { return Get().operator->(); }
    T& operator*() const { return *Get(); }

private:
    std::string_view nodeName;
    mutable Ref<T> found;
};

}  // namespace engine
