#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// Fills the placeholders of a document, so that it suits any port and any day.
//
//   {{base}}            the server's address, without a final slash
//   {{now}}             the server's time, UTC, as "2027-03-01 10:00:00"
//   {{today}} {{week}}  the last midnight; the last Monday's midnight
//   {{every14d}}        the start of the current period of that length
//   {{week+7d-1s}}      any of these times, moved by d, h, m or s
//   {{now|%d.%m.%Y}}    in a format of strftime; "|unix" gives the seconds since 1970
//
// Other text in double braces stays as it is. One of ours that is malformed throws std::invalid_argument.
std::string FillPlaceholders(std::string_view document, std::string_view baseUrl, std::int64_t now);

}  // namespace server
