#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "server/Http.h"

namespace server {

// Speaks HTTP on a loopback port, each connection on a thread of its own. A whole answer to a GET goes in part when
// a Range header asks for a few ranges that do not overlap; more or overlapping ones get it whole.
class Listener {
public:
    // Giving nothing breaks the connection. An exception is answered with status 500 and its message.
    using Handler = std::function<std::optional<Response>(const Request&)>;

    static constexpr const char* HOST = "127.0.0.1";

    // Takes the port, or a free one for 0. Throws when it cannot.
    explicit Listener(int port);
    // Waits for the requests under way.
    ~Listener();

    int Port() const { return port; }
    // Answers on threads that take no SIGINT or SIGTERM, so that the program can wait for them on one of its own.
    void Start(const Handler& handler);

private:
    class Http;

    std::unique_ptr<Http> http;
    int port;
    std::thread thread;
};

}  // namespace server
