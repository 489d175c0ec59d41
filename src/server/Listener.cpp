#include "server/Listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <list>
#include <stdexcept>
#include <utility>

namespace server {
namespace {

constexpr std::size_t LARGEST_REQUEST_BYTES = 16 << 20;
// The library cannot close a connection unanswered, but a client takes this status line for a broken one.
constexpr int NO_STATUS = 0;
// Beyond a few, ranges are answered whole: the library would send a part for each, however they overlap.
constexpr std::size_t MOST_RANGES = 8;
constexpr int PARTIAL_CONTENT = 206;
constexpr int RANGE_NOT_SATISFIABLE = 416;
constexpr auto TRICKLE_INTERVAL = std::chrono::seconds(1);
// How soon a trickle notices that the server stops.
constexpr auto TRICKLE_STEP = std::chrono::milliseconds(10);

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

// The bytes, first and last, that a range of a Range header asks of a body of that size, or nothing when it lies
// beyond the end. The library gives -1 for a number left out, and "-" alone for all.
std::optional<httplib::Range> Resolve(httplib::Range asked, std::size_t size) {
    const auto length = static_cast<ssize_t>(size);
    auto [first, last] = asked;
    if (first < 0 && last < 0) {
        first = 0;
        last = length - 1;
    } else if (first < 0) {
        first = last == 0 ? length : std::max<ssize_t>(0, length - last);
        last = length - 1;
    } else if (last < 0 || last >= length) {
        last = length - 1;
    }
    return first < length ? std::optional(httplib::Range{first, last}) : std::nullopt;
}

bool Overlap(httplib::Ranges ranges) {
    std::ranges::sort(ranges);
    return std::ranges::adjacent_find(ranges, [](const httplib::Range& earlier, const httplib::Range& later) {
               return later.first <= earlier.second;
           }) != ranges.end();
}

// Only a whole answer to a GET is sent in part. Ranges that all lie beyond its end get 416; overlapping ones, or
// more than a few, get the whole file.
void ApplyRanges(const httplib::Request& in, Response& response, httplib::Ranges& ranges) {
    const httplib::Ranges asked = std::exchange(ranges, {});
    if (asked.empty() || in.method != "GET" || response.status != 200 || asked.size() > MOST_RANGES) return;

    httplib::Ranges resolved;
    for (const httplib::Range& range : asked) {
        if (const auto bytes = Resolve(range, response.body.size())) resolved.push_back(*bytes);
    }
    if (resolved.empty()) {
        response = {.status = RANGE_NOT_SATISFIABLE,
                    .headers = {{"Content-Range", fmt::format("bytes */{}", response.body.size())}}};
    } else if (!Overlap(resolved)) {
        ranges = std::move(resolved);
        response.status = PARTIAL_CONTENT;
    }
}

// Sends the body a byte at a time, each after TRICKLE_INTERVAL, and gives up when the server stops.
void Trickle(std::string body, const std::string& contentType, const std::atomic<bool>& stopping,
             httplib::Response& out) {
    out.set_chunked_content_provider(
        contentType, [body = std::move(body), &stopping](std::size_t sent, httplib::DataSink& sink) {
            for (auto waited = std::chrono::milliseconds(0); waited < TRICKLE_INTERVAL; waited += TRICKLE_STEP) {
                if (stopping) return false;
                std::this_thread::sleep_for(TRICKLE_STEP);
            }
            if (sent < body.size()) return sink.write(&body[sent], 1);
            sink.done();
            return true;
        });
}

void Write(Response response, const httplib::Request& in, httplib::Response& out, const std::atomic<bool>& stopping) {
    // The library cuts whatever is answered by the ranges it parsed, after the handler and whatever the status, and
    // builds a copy of the body for each. Only the request it parsed them into can change them, and that request is
    // not const where the library holds it.
    ApplyRanges(in, response, const_cast<httplib::Ranges&>(in.ranges));
    out.status = response.status;
    out.headers.insert(response.headers.begin(), response.headers.end());
    out.set_header("Content-Type", response.contentType);
    if (response.trickles && in.method != "HEAD") {
        Trickle(std::move(response.body), response.contentType, stopping, out);
    } else {
        out.body = std::move(response.body);
    }
}

void Serve(const Listener::Handler& handler, const httplib::Request& in, httplib::Response& out,
           const std::atomic<bool>& stopping) {
    try {
        Write(handler(Read(in)).value_or(Response{.status = NO_STATUS}), in, out, stopping);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Local server: {} {:?} failed: {}\n", in.method, in.path, error.what());
        Write({.status = 500, .body = error.what()}, in, out, stopping);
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

    // Tells the answers that are still trickling out to end, so that stopping need not wait for them.
    std::atomic<bool> stopping = false;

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
    http->stopping = true;
    http->stop();
    if (thread.joinable()) thread.join();
}

void Listener::Start(const Handler& handler) {
    const httplib::Server::Handler serve = [handler, &stopping = http->stopping](const httplib::Request& in,
                                                                                 httplib::Response& out) {
        Serve(handler, in, out, stopping);
    };
    http->Get(".*", serve).Post(".*", serve).Put(".*", serve);

    // Its threads, and the ones that they start, leave SIGINT and SIGTERM to the program's own threads.
    sigset_t signals;
    sigset_t earlier;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, &earlier);
    thread = std::thread([this] { http->listen_after_bind(); });
    pthread_sigmask(SIG_SETMASK, &earlier, nullptr);
    // Until then the library would ignore a call to stop.
    while (!http->is_running()) std::this_thread::yield();
}

}  // namespace server
