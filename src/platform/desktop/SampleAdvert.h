#pragma once

#include "engine/async/Event.h"
#include "engine/scene/Component.h"

namespace platform {

// The desktop's advert, drawn over everything else. It counts down and may be closed at any time.
class SampleAdvert final : public engine::Component {
public:
    static engine::Ref<SampleAdvert> Open();

    engine::Event<> onWatched;  // The countdown has ended.
    engine::Event<> onClosed;   // It stays on screen until its opener destroys it.

private:
    void OnCreate() override;
    engine::Routine CountDown();
    void Close();

    engine::RoutineHandle countdown;
};

}  // namespace platform
