/*
 * Finds the game's content and runs the local server on it. A request is logged, held against the
 * overrides, and then offered to the endpoints in turn until one answers. Members are built in the
 * order of their declaration: the lock comes before the port, and the site's address needs the
 * port that the listener got.
 */
#include "server/LocalServer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {

std::filesystem::path ShippedDocuments() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    // The same places, in the same order, as the game looks for its content.
    const fs::path beside = programFolder / "content";
    // A program in /usr/bin looks in /usr/share/games/pimbo-dolls.
    const fs::path installed = (programFolder.parent_path() / "share" / "games" / "pimbo-dolls").lexically_normal();
    for (const fs::path& candidate : {beside, installed}) {
        // With an error code, a folder that cannot be examined does not throw, and the next
        // candidate still gets its turn.
        if (fs::is_directory(candidate, error)) return candidate / "server";
    }
    throw std::runtime_error(fmt::format("the game's content is missing: it is neither in {} nor in {}",
                                         beside.string(), installed.string()));
}

LocalServer::LocalServer(const Options& options)
    : stateLock(options.state.empty() ? std::nullopt : std::optional<FolderLock>(std::in_place, options.state)),
      listener(std::in_place, options.port),
      site{options.documents, options.state, fmt::format("http://{}:{}", Listener::HOST, listener->Port()),
           options.clock},
      log(options.requestLog),
      endpoints(MakeEndpoints(site)) {
    // Requests may come from here on, so this stays last, when all that Respond uses exists.
    listener->Start([this](const Request& request) { return Respond(request); });
}

LocalServer::~LocalServer() {
    // The listener waits for its threads: they must not be stalled, and they use the other members.
    overrides.RestoreAll();
    // Declared before the log and the overrides, the listener would otherwise outlive them.
    listener.reset();
}

std::optional<Response> LocalServer::Respond(const Request& request) {
    // Logged before any wait, so that stalled and dropped requests count too.
    log.Add(request, site.clock());

    const auto rule = overrides.Await(request.path);
    if (std::holds_alternative<Overrides::Dropped>(rule)) return std::nullopt;
    if (std::holds_alternative<Overrides::Trickled>(rule)) {
        Response response = AskEndpoints(request);
        response.trickles = true;
        return response;
    }
    if (const auto* handler = std::get_if<Overrides::Handler>(&rule)) {
        if (auto response = (*handler)(request)) return response;
    }
    return AskEndpoints(request);
}

Response LocalServer::AskEndpoints(const Request& request) {
    // Not held during a stall or an override's handler, so neither keeps other requests from the
    // endpoints.
    const std::lock_guard lock(endpointMutex);
    for (const auto& endpoint : endpoints) {
        if (auto response = endpoint->Handle(request)) return std::move(*response);
    }
    return {.status = 404, .body = "Not found"};
}

}  // namespace server
