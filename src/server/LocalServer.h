#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Dates.h"
#include "server/Endpoint.h"
#include "server/FolderLock.h"
#include "server/Listener.h"
#include "server/Overrides.h"
#include "server/RequestLog.h"

namespace server {

// The folder server/ of the game's content: beside the running program as built, or in ../share/games/pimbo-dolls
// as installed. Throws std::runtime_error, naming both places, if the content is in neither.
std::filesystem::path ShippedDocuments();

// Stands in for the game's servers: real HTTP on loopback, answered on threads of its own from construction to
// destruction. Every operation is safe to call from any thread.
class LocalServer {
public:
    struct Options {
        std::filesystem::path documents = ShippedDocuments();
        std::filesystem::path state;  // Created, and locked against other servers while this one runs, unless empty.
        int port = 0;                 // 0 takes a free one.
        Clock clock = SystemTime;
        std::filesystem::path requestLog;  // None when empty.
    };

    // Throws std::runtime_error when the port or the state is taken, or the log cannot be written.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    // For instance "http://127.0.0.1:40123".
    const std::string& BaseUrl() const { return site.baseUrl; }

    // For instance Override().Stall("/bundles/*").
    Overrides& Override() { return overrides; }

    // How many requests have come for the path, answered or not. Nothing when it may have come uncounted, after
    // more distinct paths than the log counts.
    std::optional<int> RequestCount(const std::string& path) const { return log.Count(path); }

    // Calls `use` with the endpoint of that class, between two requests.
    template <class Service, class Use>
    void WithEndpoint(Use use) {
        const std::lock_guard lock(endpointMutex);
        for (const auto& endpoint : endpoints) {
            if (auto* service = dynamic_cast<Service*>(endpoint.get())) use(*service);
        }
    }

private:
    std::optional<Response> Respond(const Request& request);
    Response AskEndpoints(const Request& request);

    std::optional<FolderLock> stateLock;  // Taken first, so that a refused server never listens.
    std::optional<Listener> listener;
    Site site;
    RequestLog log;
    Overrides overrides;
    std::mutex endpointMutex;
    std::vector<std::unique_ptr<Endpoint>> endpoints;
};

}  // namespace server
