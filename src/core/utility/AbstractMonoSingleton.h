#pragma once

#include <optional>
#include <string>

#include "engine/scene/Guard.h"
#include "engine/scene/Scene.h"

namespace core {

// The base of a component with one instance, which is found in the scene or made on first use. Once it has been
// destroyed there is none for the rest of the run, so code that runs while the game closes must test for it.
template <class T>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): another base, such as PlainLoader, may stand before T.
class AbstractMonoSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (Destroyed()) {
            return {};
        }
        if (!instance) {
            instance = engine::Scene::Find<T>();
        }
        if (!instance) {
            const std::string className = engine::ReadableName(typeid(T));
            instance = engine::Node::Create(className.substr(className.rfind(':') + 1))->template Add<T>();
        }
        return instance;
    }

    static bool Destroyed() { return destroyedInRun == engine::Scene::Run(); }

protected:
    // An override calls this one too.
    void OnDestroy() override {
        destroyedInRun = engine::Scene::Run();
        if (const engine::Ref<T> recorded = std::exchange(instance, {})) {
            recorded->Remove();
        }
    }

private:
    static inline engine::Ref<T> instance;
    static inline std::optional<int> destroyedInRun;
};

}  // namespace core
