#include "engine/scene/Guard.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Shortage.h"
#include "engine/data/DataError.h"
#include "engine/data/Log.h"
#include "engine/scene/Ref.h"

namespace engine {

void LogCurrentException() {
    try {
        throw;
    } catch (const DataError& error) {
        // Bad data is refused by throwing. Anything else is a fault of the code.
        LogException(error);
    } catch (const std::exception& error) {
        const auto shortage = ShortageIn(error);
        // A start short of memory or files would wait for ever on what failed, so it ends and says why.
        if (shortage && Engine::IsRunning() && !Engine::Current().HasStarted()) {
            LogError(*shortage);
            Engine::Current().Fail(*shortage);
            return;
        }
        LogException(error, shortage.value_or("Unhandled exception"));
    } catch (...) {
        LogError("Unhandled exception of an unknown kind");
    }
}

std::string ReadableName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("An empty or destroyed " + ReadableName(type) + " was used");
}

}  // namespace engine
