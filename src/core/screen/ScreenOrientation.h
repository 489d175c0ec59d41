#pragma once

#include "core/utility/AbstractMonoSingleton.h"
#include "engine/async/Event.h"
#include "platform/ISystemInfo.h"

namespace core {

// Tells when the device is turned to another upright orientation. Laying it flat is no change.
class ScreenOrientation final : public AbstractMonoSingleton<ScreenOrientation> {
public:
    static constexpr float ReactionTime = 0.5F;

    engine::Event<platform::DeviceOrientation> OnOrientationChange;

    platform::DeviceOrientation Orientation() const { return orientation; }

private:
    void OnStart() override;
    engine::Routine Watch();

    platform::DeviceOrientation orientation = platform::DeviceOrientation::Unknown;
};

}  // namespace core
