#pragma once

#include "engine/async/Event.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "events/module/GameEventRules.h"

namespace events {

// TODO
class GameEventApiBridge final : public engine::Component {
public:
    engine::Routine Init() { co_return; }
    engine::AudioClip GetEventMarkerSound() const { return {}; }
    const GameEventRules* GetCurrentEventInfo() const { return nullptr; }  // Null while no event runs.
    void OnDressUpTaskComplete() {}
    void CreateEventButton(engine::Ref<engine::Node> /*container*/) {}
    engine::Event<const std::string&, const GameEventRules&> OnEventBeginEvent;
    engine::Event<const std::string&> OnEventEndEvent;
    engine::Event<bool, bool> OnUpdateEventButtonStateEvent;
};

}  // namespace events
