#pragma once

#include "engine/async/Routine.h"

namespace progression {

// TODO
class ItemTagsLoader final : public engine::Object {
public:
    // Runs again when start-up is retried.
    engine::Routine LoadTags(std::string /*configUrl*/) { co_return; }
};

}  // namespace progression
