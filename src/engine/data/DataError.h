#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file, document or asset that is missing or damaged. The message begins with its name.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    DataError(std::string_view sourceName, std::string_view problem)
        : std::runtime_error(std::string(sourceName).append(": ").append(problem)) {}
};

}  // namespace engine
