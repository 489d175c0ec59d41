#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/data/Log.h"

namespace engine {

// Collects the errors that any thread logs while it lives, so that a test or a script can fail on them.
class ErrorWatch {
public:
    ErrorWatch();

    // Errors that contain the text are no surprise, also those already logged. An empty text allows all.
    void Allow(std::string part);
    // Whether an error with that text has been logged, allowed or not.
    bool Saw(std::string_view part) const;
    // The errors since the previous call that are not allowed.
    std::vector<std::string> TakeUnexpected();

private:
    mutable std::mutex mutex;
    std::vector<std::string> allowed;
    std::vector<std::string> errors;
    size_t taken = 0;
    LogSink sink;
};

}  // namespace engine
