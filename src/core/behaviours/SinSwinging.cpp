#include "core/behaviours/SinSwinging.h"

#include "engine/async/Time.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(SinSwinging);

void SinSwinging::Configure(engine::Settings& settings) {
    settings.ReadAll(wave);
    settings.Read("timeOffset", timeOffset);
}

void SinSwinging::OnStart() {
    // From the anchors, so that the node still follows its parent when the window is resized.
    startYPos = GetNode().AnchoredPosition().y;
    wave.StartAt(engine::Time::SinceStart() + timeOffset);
}

void SinSwinging::OnUpdate() {
    if (const auto offset = wave.Advance(engine::Time::SinceStart())) {
        GetNode().SetAnchoredPosition({GetNode().AnchoredPosition().x, startYPos + *offset});
    }
}

}  // namespace core
