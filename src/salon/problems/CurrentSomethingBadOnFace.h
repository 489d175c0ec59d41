#pragma once

#include "core/entities/EventBus.h"
#include "salon/problems/IBadOnFace.h"

namespace salon {

class ICurrentSomethingBadOnFace : public virtual core::IGlobalSubscriber {
public:
    virtual Ref<IBadOnFace> CurrentBadOnFace() const = 0;
    virtual void SetCurrentBadOnFace(Ref<IBadOnFace> problem) = 0;
    virtual void OnFightAgainstBadOnFace() = 0;
};

// Holds the problem that the dragged tool met last. Striking one that has gone meanwhile does nothing.
class CurrentSomethingBadOnFace final : public ICurrentSomethingBadOnFace {
public:
    Ref<IBadOnFace> CurrentBadOnFace() const override { return current; }
    void SetCurrentBadOnFace(Ref<IBadOnFace> problem) override { current = std::move(problem); }
    void OnFightAgainstBadOnFace() override {
        if (current) {
            current->OnStruck();
        }
    }

private:
    Ref<IBadOnFace> current;
};

}  // namespace salon
