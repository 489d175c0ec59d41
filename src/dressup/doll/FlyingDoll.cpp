/*
 * Swings a node's height along a sine wave around the height it had at the start.
 */
#include "dressup/doll/FlyingDoll.h"

#include "engine/async/Time.h"
#include "engine/scene/Settings.h"

namespace dressup {

ENGINE_COMPONENT(FlyingDoll);

void FlyingDoll::Configure(engine::Settings& settings) {
    settings.Read("amplitude", amplitude);
    settings.Read("speed", speed);
}

void FlyingDoll::OnUpdate() {
    engine::Vec3 position = GetNode().Position();
    // An amplitude of 0.5 moves it from 0.5 below the start to 0.5 above. Only y is set, so other
    // code may move x and z.
    position.y = startPosition.y + amplitude * std::sin(engine::Time::SinceStart() * speed);
    GetNode().SetPosition(position);
}

}  // namespace dressup
