#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/Http.h"

namespace server {

// Gives the seconds since 1970, UTC. It is called on the server's threads.
using Clock = std::function<std::int64_t()>;

// What the endpoints of one server have in common. It outlives them.
struct Site {
    std::filesystem::path documents;
    std::filesystem::path state;  // Kept across restarts. Whoever writes into it creates it.
    std::string baseUrl;
    Clock clock;
};

// One of the services behind the server. Endpoints are asked one request at a time, so they need no locks.
class Endpoint {
public:
    virtual ~Endpoint() = default;

    // Gives nothing for a request that is not its own. An exception is answered with status 500.
    virtual std::optional<Response> Handle(const Request& request) = 0;
};

// Every endpoint, in the order in which they are asked.
std::vector<std::unique_ptr<Endpoint>> MakeEndpoints(const Site& site);

}  // namespace server
