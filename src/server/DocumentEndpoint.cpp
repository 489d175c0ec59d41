/*
 * Looks a path up in the documents folder, first as asked and then with ".json" added, and fills a
 * JSON file's placeholders for the time asked or else the clock's.
 */
#include "server/DocumentEndpoint.h"

#include <charconv>

#include "server/Files.h"
#include "server/Placeholders.h"

namespace server {
namespace {

// "?at=SECONDS" asks for a document as it will read then, so that one file serves every week's edition.
std::optional<std::int64_t> TimeAsked(const Request& request) {
    const auto at = request.query.find("at");
    if (at == request.query.end()) return std::nullopt;
    // Reading stops at the first character that is no digit, so "12x" gives 12. No leading digit,
    // a minus sign or a number above 4294967295 gives nothing.
    std::uint32_t seconds = 0;
    const auto parsed = std::from_chars(at->second.data(), at->second.data() + at->second.size(), seconds);
    return parsed.ec == std::errc() ? std::optional<std::int64_t>(seconds) : std::nullopt;
}

}  // namespace

std::optional<Response> DocumentEndpoint::Handle(const Request& request) {
    auto file = FindFile(site.documents, request.path);
    if (!file) file = FindFile(site.documents, request.path + ".json");
    if (!file) return std::nullopt;
    // Checked after the search, so that a POST to an unknown path gives nothing instead of 405.
    if (!request.IsRead()) return Response{.status = 405, .headers = {{"Allow", "GET, HEAD"}}};

    Response response = FileResponse(*file);
    if (file->extension() == ".json")
        response.body = FillPlaceholders(response.body, site.baseUrl, TimeAsked(request).value_or(site.clock()));
    return response;
}

}  // namespace server
