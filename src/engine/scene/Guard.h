#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Logs the exception that is being handled. Call it from a catch block only.
void LogCurrentException();

// Runs game code on the engine's behalf: an exception is logged and ends that call only.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        LogCurrentException();
    }
}

// The class's name as it is written in the source, for messages.
std::string ReadableName(const std::type_info& type);

}  // namespace engine
