#pragma once

#include "core/utility/AbstractMonoSingleton.h"
#include "engine/async/Event.h"

namespace core {

enum class LocationProviderState { UNDEFINED = -1, STARTING, READY, DISABLED, ERROR };

// In degrees.
struct Location {
    float latitude = 0;
    float longitude = 0;
};

// Where the device is. The game never asks the system, so the answer is always that location is disabled.
class LocationProvider final : public AbstractMonoSingleton<LocationProvider> {
public:
    using Ready = engine::Event<LocationProviderState, Location>;

    LocationProviderState State() const { return state; }
    Location LastLocation() const { return location; }

    // Once the answer is known, subscribing tells every subscriber again.
    void Subscribe(engine::Owner owner, Ready::Handler handler) {
        onReady.Subscribe(std::move(owner), std::move(handler));
        if (state != LocationProviderState::UNDEFINED && state != LocationProviderState::STARTING) {
            onReady.Raise(state, location);
        }
    }

private:
    void OnStart() override {
        state = LocationProviderState::DISABLED;
        onReady.Raise(state, location);
    }

    LocationProviderState state = LocationProviderState::UNDEFINED;
    Location location;
    Ready onReady;
};

// A rough box on the map, which reaches across the date line.
struct ApproximateRegion {
    static constexpr float NORTH = 81.843F;
    static constexpr float SOUTH = 41.185F;
    static constexpr float WEST = 19.639F;
    static constexpr float EAST = -169.017F;

    static bool Contains(Location place) {
        return place.latitude >= SOUTH && place.latitude <= NORTH && (place.longitude < EAST || place.longitude > WEST);
    }
    static bool ContainsDevice() {
        const auto provider = LocationProvider::Instance();
        return provider->State() == LocationProviderState::READY && Contains(provider->LastLocation());
    }
};

}  // namespace core
