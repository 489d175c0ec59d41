/*
 * Polls the device from a routine begun in OnStart, and raises an event when an upright reading
 * differs from the stored one.
 */
#include "core/screen/ScreenOrientation.h"

#include "platform/Services.h"

namespace core {

namespace {

using platform::DeviceOrientation;

DeviceOrientation CurrentOrientation() {
    return platform::Services::Get<platform::ISystemInfo>().Orientation();
}

bool IsUpright(DeviceOrientation orientation) {
    return orientation != DeviceOrientation::Unknown && orientation != DeviceOrientation::FaceUp &&
           orientation != DeviceOrientation::FaceDown;
}

}  // namespace

void ScreenOrientation::OnStart() {
    // Stored without an event, even when flat or unknown. The first upright reading after that
    // then counts as a change.
    orientation = CurrentOrientation();
    StartRoutine(Watch());
}

engine::Routine ScreenOrientation::Watch() {
    while (true) {
        if (const DeviceOrientation current = CurrentOrientation(); IsUpright(current) && current != orientation) {
            // Stored before the event, so listeners that ask Orientation get the new value.
            orientation = current;
            OnOrientationChange.Raise(current);
        }
        co_await engine::Seconds(ReactionTime);
    }
}

}  // namespace core
