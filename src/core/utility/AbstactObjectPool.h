#pragma once

#include <string>
#include <vector>

#include "engine/data/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace core {

// Reuses the instances of one template, whose top node carries a T. Hiding an instance gives it back.
template <class T>
class AbstactObjectPool {
public:
    explicit AbstactObjectPool(engine::Template layout) : layout(std::move(layout)) {}
    AbstactObjectPool(const AbstactObjectPool&) = delete;
    AbstactObjectPool& operator=(const AbstactObjectPool&) = delete;
    virtual ~AbstactObjectPool() = default;

    // A hidden instance. It is handed out again unless the caller shows it.
    virtual engine::Ref<T> GetObject() {
        for (const engine::Ref<T>& instance : _pool) {
            if (instance && !instance->ActiveSelf()) {
                return instance;
            }
        }
        return _pool.emplace_back(CreateNew());
    }

    // A hidden instance that is not in the pool yet.
    virtual engine::Ref<T> CreateNew() {
        constexpr int NAME_SUFFIXES = 10000;
        const engine::Ref<T> instance = MakeHidden();
        instance->GetNode().SetName(instance->Name() + std::to_string(engine::Random::Range(0, NAME_SUFFIXES)));
        return instance;
    }

    // A shown instance at that world position. It keeps its own scale, as it is laid out for its parent's units.
    virtual engine::Ref<T> SetFromPool(engine::Vec3 position, engine::Ref<engine::Node> parent) {
        const engine::Ref<T> instance = GetObject();
        if (parent) {
            instance->GetNode().SetParent(parent);
        }
        instance->GetNode().SetPosition(position);
        instance->SetActive(true);
        return instance;
    }

    void Fill(int count) {
        for (int made = 0; made < count; ++made) {
            _pool.push_back(MakeHidden());
        }
    }

    void Empty() {
        for (; !_pool.empty(); _pool.pop_back()) {
            if (_pool.back()) {
                _pool.back()->GetNode().Destroy();
            }
        }
    }

protected:
    std::vector<engine::Ref<T>> _pool;

private:
    engine::Ref<T> MakeHidden() const {
        const engine::Ref<T> instance = layout.Instantiate<T>();
        instance->SetActive(false);
        return instance;
    }

    engine::Template layout;
};

}  // namespace core
