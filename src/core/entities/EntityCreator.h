#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace core {

// Makes entities from templates whose top node carries a T, under a parent or at the root of the scene.
class EntityCreator {
public:
    template <class T>
    static engine::Ref<T> CreateEntity(const engine::Template& layout, engine::Ref<engine::Node> parent = {}) {
        return layout.Instantiate<T>(std::move(parent));
    }

    template <class T>
    static std::vector<engine::Ref<T>> CreateEntities(const std::vector<engine::Template>& layouts,
                                                      const engine::Ref<engine::Node>& parent = {}) {
        std::vector<engine::Ref<T>> entities;
        entities.reserve(layouts.size());
        for (const engine::Template& layout : layouts) {
            entities.push_back(CreateEntity<T>(layout, parent));
        }
        return entities;
    }
};

}  // namespace core
