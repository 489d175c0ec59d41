#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace events {

// TODO
class GameEventApiBridge final : public engine::Component {
public:
    engine::Routine Init() { co_return; }
    engine::AudioClip GetEventMarkerSound() const { return {}; }
};

}  // namespace events
