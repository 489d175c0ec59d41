#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace events {

// Sits on the first child of a list, and says how to make more like it.
//
// Layout: "template".
class Prefab final : public engine::Component {
public:
    const engine::Template& GetTemplate() const { return layout; }

private:
    void Configure(engine::Settings& settings) override;

    engine::Template layout;
};

// Fills a container with one View for each model. Children are reused first, and those left over are hidden, never
// destroyed. The forms without a template take it from the Prefab on the container's first child.
template <class View>
class PrefabInstantietor {
public:
    using Views = std::vector<engine::Ref<View>>;
    template <class Model>
    using InitNewElementAction = std::type_identity_t<std::function<void(View&, const Model&)>>;
    template <class Model>
    using InitNewElementActionExt = std::type_identity_t<std::function<void(View&, const Model&, bool isNew)>>;

    template <class Model>
    static Views InstantiateCollection(const std::vector<Model>& models, engine::Node& container,
                                       const InitNewElementAction<Model>& init) {
        return InstantiateCollection(models, container,
                                     [&init](View& view, const Model& model, bool /*isNew*/) { init(view, model); });
    }

    template <class Model>
    static Views InstantiateCollection(const std::vector<Model>& models, engine::Node& container,
                                       const InitNewElementActionExt<Model>& init) {
        return InstantiateCollection(models, container, container.Child(0)->Require<Prefab>()->GetTemplate(), init);
    }

    template <class Model>
    static Views InstantiateCollection(const std::vector<Model>& models, engine::Node& container,
                                       const engine::Template& layout, const InitNewElementActionExt<Model>& init) {
        const auto children = container.Children();
        Views views;
        for (const Model& model : models) {
            const bool isNew = views.size() >= children.size();
            const auto node = isNew ? layout.Instantiate(&container) : children[views.size()];
            node->SetActive(true);
            views.push_back(node->template Require<View>());
            init(*views.back(), model, isNew);
        }
        for (std::size_t surplus = views.size(); surplus < children.size(); ++surplus) {
            children[surplus]->SetActive(false);
        }
        return views;
    }
};

}  // namespace events
