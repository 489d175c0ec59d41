#include "server/DocumentEndpoint.h"

#include "server/Files.h"
#include "server/Placeholders.h"

namespace server {

std::optional<Response> DocumentEndpoint::Handle(const Request& request) {
    auto file = FindFile(site.documents, request.path);
    if (!file) file = FindFile(site.documents, request.path + ".json");
    if (!file) return std::nullopt;
    if (!request.IsRead()) return Response{.status = 405, .headers = {{"Allow", "GET, HEAD"}}};

    Response response = FileResponse(*file);
    if (file->extension() == ".json") response.body = FillPlaceholders(response.body, site.baseUrl, site.clock());
    return response;
}

}  // namespace server
