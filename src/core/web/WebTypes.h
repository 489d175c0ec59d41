#pragma once

#include <cstdint>

#include "engine/net/HttpMessage.h"

namespace core {

using engine::FormSection;
using engine::HttpMethod;

// How a request ended. Its address is the normalised one, or a "file://" one when the cached copy was read.
using FinishedRequest = engine::HttpResponse;

// Default gives bytes and text.
enum class WebAssetContentType : std::uint8_t { Default, AssetBundle, AudioClip, Texture };

enum class CachingStrategy : std::uint8_t {
    None,
    LocalFirst,   // The server is asked only when there is no copy.
    RemoteFirst,  // The copy is used only when the server fails.
    NewerFirst,   // The server is asked for its date, and then for the file if that is newer than the copy.
};

}  // namespace core
