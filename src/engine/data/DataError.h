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

// A file that is there but that the system refuses to read: for its permissions, a failing disk or a limit of the
// process. That says nothing of its contents, so it is never moved aside or written over. The message begins with
// its name.
class ReadError : public std::runtime_error {
public:
    ReadError(std::string_view path, std::string_view reason)
        : std::runtime_error(std::string(path).append(": ").append(reason)) {}
};

}  // namespace engine
