#include "server/Listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <future>
#include <list>
#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t LARGEST_REQUEST_BYTES = 16 << 20;
// The library cannot close a connection unanswered, but a client takes this status line for a broken one.
constexpr int NO_STATUS = 0;

// With a fixed pool, a few stalled requests would hold up all the others.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        std::erase_if(running, [](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { running.clear(); }

private:
    std::list<std::future<void>> running;
};

std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

Request Read(const httplib::Request& in) {
    Request request{
        .method = in.method, .path = in.path, .query = {in.params.begin(), in.params.end()}, .body = in.body};
    for (const auto& [name, value] : in.headers) request.headers.emplace(LowerCase(name), value);
    for (const auto& [name, part] : in.files) {
        request.fields.emplace(name, FormField{part.content, part.filename, part.content_type});
    }
    return request;
}

void Write(Response response, httplib::Response& out) {
    out.status = response.status;
    out.headers.insert(response.headers.begin(), response.headers.end());
    out.set_header("Content-Type", response.contentType);
    out.body = std::move(response.body);
}

void Serve(const Listener::Handler& handler, const httplib::Request& in, httplib::Response& out) {
    try {
        Write(handler(Read(in)).value_or(Response{.status = NO_STATUS}), out);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Local server: {} {:?} failed: {}\n", in.method, in.path, error.what());
        Write({.status = 500, .body = error.what()}, out);
    }
}

}  // namespace

class Listener::Http final : public httplib::Server {
public:
    Http() {
        new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
        set_tcp_nodelay(true);
        set_payload_max_length(LARGEST_REQUEST_BYTES);
        // Stopping would wait for every idle connection.
        set_keep_alive_max_count(1);
        // The default lets two servers share a port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    ~Http() override {
        if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_);
    }

    int Bind(int wanted) {
        const int bound = wanted == 0 ? bind_to_any_port(HOST) : bind_to_port(HOST, wanted) ? wanted : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", HOST, wanted));

        // The library's backlog of five would delay part of a burst of connections by a second.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

Listener::Listener(int port) : http(std::make_unique<Http>()), port(http->Bind(port)) {}

Listener::~Listener() {
    http->stop();
    if (thread.joinable()) thread.join();
}

void Listener::Start(const Handler& handler) {
    const httplib::Server::Handler serve = [handler](const httplib::Request& in, httplib::Response& out) {
        Serve(handler, in, out);
    };
    http->Get(".*", serve).Post(".*", serve).Put(".*", serve);

    thread = std::thread([this] { http->listen_after_bind(); });
    // Until then the library would ignore a call to stop.
    while (!http->is_running()) std::this_thread::yield();
}

}  // namespace server
