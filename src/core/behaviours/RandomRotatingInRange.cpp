/*
 * Alternates between resting for a random time and turning the node at a steady speed to a random
 * angle. OnEnable and each arrival go through Rest, which draws the next waiting time; OnUpdate
 * picks a goal once that time has passed. Disabling puts back the angle that OnCreate found.
 */
#include "core/behaviours/RandomRotatingInRange.h"

#include "engine/async/Time.h"
#include "engine/data/Random.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(RandomRotatingInRange);

void RandomRotatingInRange::Configure(engine::Settings& settings) {
    settings.Read("minInterval", minInterval);
    settings.Read("maxInterval", maxInterval);
    settings.Read("speed", speed);
    settings.Read("minTurning", minTurning);
    settings.Read("maxTurning", maxTurning);
}

void RandomRotatingInRange::OnCreate() {
    startTurning = GetNode().LocalRotation();
}

void RandomRotatingInRange::OnUpdate() {
    if (turning) {
        // Measured from zero as a signed angle, so that 350 degrees counts as -10 and lies near a
        // goal of -20.
        const float current = engine::DeltaAngle(0, GetNode().LocalRotation());
        const float angle = engine::MoveTowards(current, currentGoal, speed * engine::Time::DELTA);
        GetNode().SetLocalRotation(angle);
        if (angle == currentGoal) {
            Rest();
        }
    } else if (engine::Time::SinceStart() > nextTurn) {
        currentGoal = engine::Random::Range(minTurning, maxTurning);
        turning = true;
    }
}

void RandomRotatingInRange::OnDisable() {
    GetNode().SetLocalRotation(startTurning);
}

void RandomRotatingInRange::Rest() {
    turning = false;
    nextTurn = engine::Time::SinceStart() + engine::Random::Range(minInterval, maxInterval);
}

}  // namespace core
