#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// An answer's body with its content codings undone, or the reason why it could not be.
struct DecodedBody {
    std::string body;
    std::string error;  // Empty on success, and then `body` holds the plain bytes.
};

// Undoes the codings that a Content-Encoding header lists ("gzip", "x-gzip", "deflate", "identity"), the last one
// first. Inflating stops as soon as it would pass `mostBytes`, so a small bomb costs no more than that. An unknown or
// damaged coding, or too many of them, is an error. Safe on any thread.
DecodedBody DecodeContent(std::string_view codings, std::string body, std::size_t mostBytes);

}  // namespace engine
