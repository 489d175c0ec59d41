#pragma once

#include "engine/async/Routine.h"

#include <string>

namespace platform {

// The account and analytics back end that a store build starts before anything else.
class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;

    // Ends when the services are ready; throws if they cannot start.
    virtual engine::Routine Initialize(std::string environmentName) = 0;
};

}  // namespace platform
