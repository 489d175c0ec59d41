#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/data/Files.h"

// The value that a test counts on. An empty one fails the test and says what was missing, where reaching through it
// would report only a bad optional access.
template <class T>
T Present(std::optional<T> value, const std::string& what) {
    if (!value) {
        throw std::runtime_error(what + " is missing");
    }
    return std::move(*value);
}

// The bytes of a file that a test counts on.
inline std::string ContentsOf(const std::string& path) {
    return Present(engine::Files::Read(path), path);
}
