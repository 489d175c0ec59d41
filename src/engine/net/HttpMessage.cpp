/*
 * Looks up a received header by a linear scan, telling an empty value from a missing header.
 */
#include "engine/net/HttpMessage.h"

#include "engine/data/Strings.h"

namespace engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (EqualsIgnoreCase(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
