#pragma once

#include <memory>

namespace engine {

class Routine;
class RoutineHandle;

// Anything that can own routines, tweens, subscriptions and requests, and that a Ref can point to. Nodes and
// components are objects; a plain manager becomes one by deriving from this. An object never moves.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return life->alive; }

    // Runs the routine at once to its first wait. It goes on while this object is hidden and ends with the object.
    RoutineHandle StartRoutine(Routine routine);

protected:
    // From now on every Ref reads as empty and nothing that this object owns is called, though its memory may stay.
    void EndLife() { life->alive = false; }

    // Ends what is owned through Owner::WhileEnabled.
    void EndEnabledSpan() { ++life->enabledSpan; }

private:
    friend class Owner;

    struct Life {
        bool alive = true;
        unsigned enabledSpan = 0;
    };
    std::shared_ptr<Life> life = std::make_shared<Life>();
};

// Says on whose behalf a callback runs, so that nothing calls a dead object. Pass `this` wherever one is asked for.
class Owner {
public:
    Owner(const Object* object) : life(object->life) {}  // NOLINT(google-explicit-constructor)

    // For static services, which outlive every scene.
    static Owner Forever() { return {}; }

    // Also ends when the node or component is next hidden or disabled.
    static Owner WhileEnabled(const Object* object) {
        Owner owner(object);
        owner.endsOnDisable = true;
        owner.enabledSpan = owner.life->enabledSpan;
        return owner;
    }

    bool IsAlive() const { return !life || (life->alive && (!endsOnDisable || life->enabledSpan == enabledSpan)); }

    // True when both stand for the same object.
    bool operator==(const Owner& other) const { return life == other.life; }

private:
    Owner() = default;

    std::shared_ptr<const Object::Life> life;
    unsigned enabledSpan = 0;
    bool endsOnDisable = false;
};

}  // namespace engine
