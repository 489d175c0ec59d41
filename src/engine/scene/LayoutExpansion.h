#pragma once

#include <string_view>

#include "engine/data/Json.h"

namespace engine {

// Resolves "use", "args", "with" and styles (see Template.h) through the current AssetScope, leaving plain nodes.
// Throws DataError, naming the source.
Json ExpandLayout(const Json& layout, std::string_view sourceName);

bool IsComponentKey(std::string_view key);

}  // namespace engine
