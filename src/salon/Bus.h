#pragma once

#include <functional>
#include <type_traits>

#include "core/entities/EventBus.h"

namespace salon {

// Calls an operation on every subscriber of its channel: Tell(&IDollSkinningCare::OpenEyes).
template <class Channel, class Operation, class... Arguments>
void Tell(Operation Channel::* operation, Arguments&&... arguments) {
    core::EventBus::RaiseEvent<Channel>([&](Channel& subscriber) { std::invoke(operation, subscriber, arguments...); });
}

// The same for an operation with a result. The last answer counts; without one the result is its type's default.
template <class Channel, class Operation, class... Arguments>
auto Ask(Operation Channel::* operation, Arguments&&... arguments) {
    std::remove_cvref_t<std::invoke_result_t<decltype(operation), Channel&, Arguments&...>> answer{};
    core::EventBus::RaiseEvent<Channel>(
        [&](Channel& subscriber) { answer = std::invoke(operation, subscriber, arguments...); });
    return answer;
}

}  // namespace salon
