#pragma once

#include <memory>

#include "engine/scene/Scene.h"

namespace core {

// The base of a plain class with one instance, which is made on first use and lasts for that run of the game.
template <class T>
class AbstractSingleton {
public:
    static T& Instance() {
        if (!instance || run != engine::Scene::Run()) {
            run = engine::Scene::Run();
            instance = std::make_unique<T>();
        }
        return *instance;
    }

private:
    friend T;
    AbstractSingleton() = default;

    static inline std::unique_ptr<T> instance;
    static inline int run = 0;
};

}  // namespace core
