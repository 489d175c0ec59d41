#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Log.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"

namespace core {

// How a log names a document: what it is, and the address it came from.
inline std::string DocumentFrom(std::string_view what, std::string_view address) {
    return std::string(what).append(" from ").append(address);
}

// Reads a document from the server. One that is empty, damaged or beyond what T::LIMITS lets it hold gives nothing,
// and the game goes on without it. A damaged one is logged as a warning, or as an error where its caller asks for one.
template <class T>
std::optional<T> ReadDocument(std::string_view text, std::string_view name,
                              engine::LogLevel damage = engine::LogLevel::Warning,
                              engine::JsonLimits limits = T::LIMITS) {
    if (engine::IsBlank(text)) {
        return std::nullopt;
    }
    try {
        return engine::FromJson<T>(text, name, limits);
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
