#pragma once

#include <exception>
#include <string_view>

#include "engine/data/Log.h"

namespace events {

// A host that fails must not stop the module. Logs the failure under the operation's name, and says whether all went
// well.
template <class Call>
bool CallHost(std::string_view operation, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        engine::LogError("{}: {}", operation, failure.what());
        return false;
    }
}

}  // namespace events
