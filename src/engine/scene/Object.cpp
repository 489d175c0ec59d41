/*
 * Ends an object's life at destruction, and starts routines that it owns.
 */
#include "engine/scene/Object.h"

#include "engine/async/Routine.h"

namespace engine {

Object::~Object() {
    EndLife();
}

RoutineHandle Object::StartRoutine(Routine routine) {
    return engine::StartRoutine(this, std::move(routine));
}

}  // namespace engine
