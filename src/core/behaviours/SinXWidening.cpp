/*
 * Adds the wave's offset to the horizontal scale that the node had in OnStart, and leaves the
 * other axes alone. Without an offset the last width stays.
 */
#include "core/behaviours/SinXWidening.h"

#include "engine/async/Time.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(SinXWidening);

void SinXWidening::Configure(engine::Settings& settings) {
    settings.ReadAll(wave);
}

void SinXWidening::OnStart() {
    startXScale = GetNode().LocalScale().x;
}

void SinXWidening::OnUpdate() {
    if (const auto offset = wave.Advance(engine::Time::SinceStart())) {
        engine::Vec3 scale = GetNode().LocalScale();
        scale.x = startXScale + *offset;
        GetNode().SetLocalScale(scale);
    }
}

}  // namespace core
