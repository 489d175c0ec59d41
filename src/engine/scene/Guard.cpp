#include "engine/scene/Guard.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

#include "engine/data/Log.h"
#include "engine/scene/Ref.h"

namespace engine {

void LogCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        LogException(error);
    } catch (...) {
        LogError("An unknown exception was thrown");
    }
}

std::string ReadableName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("An empty or destroyed " + ReadableName(type) + " was used");
}

}  // namespace engine
