#pragma once

#include <optional>
#include <string_view>

#include "engine/data/Log.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"

namespace core {

// Reads a document from the server. One that is empty or damaged gives nothing, and the game goes on without it.
// A damaged one is logged as a warning, or as an error where its caller asks for one.
template <class T>
std::optional<T> ReadDocument(std::string_view text, std::string_view name,
                              engine::LogLevel damage = engine::LogLevel::Warning) {
    if (engine::IsBlank(text)) {
        return std::nullopt;
    }
    try {
        return engine::FromJson<T>(text, name);
    } catch (const std::exception& error) {
        if (damage == engine::LogLevel::Error) {
            engine::LogError(error.what());
        } else {
            engine::LogWarning(error.what());
        }
        return std::nullopt;
    }
}

}  // namespace core
