#pragma once

#include "engine/async/Routine.h"

namespace ads {

// TODO
class LTVClient {
public:
    // Runs again when start-up is retried.
    static void Init(int /*storeType*/) {}
    static void OnApplicationStart() {}
    static engine::Task<std::string> GetLocalCreativesListWithoutException(std::string /*url*/, bool /*fullScreen*/) {
        co_return "";
    }
};

}  // namespace ads
