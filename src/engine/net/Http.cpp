#include "engine/net/Http.h"

#include "engine/async/Job.h"
#include "engine/async/Time.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/net/Transfer.h"
#include "engine/scene/Guard.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <list>

namespace engine {
namespace {

constexpr long MAX_CONNECTIONS_PER_HOST = 6;
constexpr double PUMP_SECONDS_PER_FRAME = 0.002;
constexpr int LOCK_STEP_WAIT_MILLISECONDS = 10;
// After one silence more are likely, as when a whole server hangs, so the next wait is shorter.
constexpr double PATIENCE_AFTER_SILENCE = 0.2;
// A longer gap between polls means that the game slept, which is not the server's fault.
constexpr double LONGEST_GAP_SECONDS = 1;

// An answer's body being decoded on a worker. Unlike a Job it can be asked whether it is ready: an answer's arrival
// depends on the network anyway. It owns what it works on, so dropping it never waits.
class Decoding {
public:
    Decoding(std::string codings, std::string body, std::size_t mostBytes) : work(std::make_shared<Workers::Work>()) {
        auto task = std::make_shared<std::packaged_task<DecodedBody()>>(
            [codings = std::move(codings), body = std::move(body), mostBytes]() mutable {
                return DecodeContent(codings, std::move(body), mostBytes);
            });
        result = task->get_future();
        work->action = [task] { (*task)(); };
        Workers::Offer(work);
    }

    bool IsReady() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    // Waits for it, or decodes here if no worker has begun.
    DecodedBody Take() {
        work->Run();
        return result.get();
    }

private:
    std::shared_ptr<Workers::Work> work;
    std::future<DecodedBody> result;
};

struct Exchange {
    Exchange(Owner owner, HttpRequest request, Http::Callback onDone)
        : owner(std::move(owner)), transfer(std::move(request)), onDone(std::move(onDone)) {}

    Owner owner;
    Transfer transfer;
    Http::Callback onDone;
    std::optional<Decoding> decoding;
};

class Client {
public:
    void Send(Owner owner, HttpRequest request, Http::Callback onDone) {
        if (exchanges.empty()) {
            lastPoll = Clock::RealSeconds();
        }
        Transfer& transfer = exchanges.emplace_back(std::move(owner), std::move(request), std::move(onDone)).transfer;
        if (!patience) {
            // On loopback this gets the request out at once, and the answer is there by the next frame.
            transfer.Start(Multi());
            Pump();
        }
    }

    void Poll() {
        exchanges.remove_if([](const Exchange& exchange) { return !exchange.owner.IsAlive(); });
        if (exchanges.empty()) {
            return;
        }
        StartWaiting();
        Pump();
        const double now = Clock::RealSeconds();
        const double gap = std::min(now - std::exchange(lastPoll, now), LONGEST_GAP_SECONDS);
        for (Exchange& exchange : exchanges) {
            exchange.transfer.Age(patience ? Time::DELTA : gap);
        }
        Decode();
        Deliver();
    }

    void SetLockStep(std::optional<double> patienceSeconds) {
        patience = patienceSeconds;
        lastWaitWasSilent = false;
        LimitConnections();
    }

    void Reset() {
        exchanges.clear();
        multi.reset();
        SetLockStep(std::nullopt);
    }

    int PendingCount() const { return static_cast<int>(exchanges.size()); }

private:
    CURLM* Multi() {
        if (!multi) {
            multi.reset(curl_multi_init());
            LimitConnections();
        }
        return multi.get();
    }

    // Lock-step needs no limit, and under one a few stalled exchanges would hold up the rest.
    void LimitConnections() {
        if (multi) {
            curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, patience ? 0L : MAX_CONNECTIONS_PER_HOST);
        }
    }

    void StartWaiting() {
        for (Exchange& exchange : exchanges) {
            if (!exchange.transfer.IsStarted()) {
                exchange.transfer.Start(Multi());
                if (patience && exchange.transfer.IsLoopback()) {
                    WaitFor(exchange.transfer, *patience);
                }
            }
        }
    }

    void WaitFor(const Transfer& transfer, double seconds) {
        const double allowed = seconds * (lastWaitWasSilent ? PATIENCE_AFTER_SILENCE : 1);
        double deadline = Clock::RealSeconds() + allowed;
        curl_off_t moved = 0;
        Perform();
        // Only an exchange that keeps up with the floor earns more time: a trickle would hold the frame for ever.
        const auto enough = static_cast<curl_off_t>(std::ceil(Http::FLOOR_BYTES_PER_SECOND * allowed));
        while (!transfer.IsDone() && Clock::RealSeconds() < deadline) {
            curl_multi_poll(Multi(), nullptr, 0, LOCK_STEP_WAIT_MILLISECONDS, nullptr);
            Perform();
            if (transfer.BytesMoved() - moved >= enough) {
                moved = transfer.BytesMoved();
                deadline = Clock::RealSeconds() + allowed;
            }
        }
        lastWaitWasSilent = !transfer.IsDone();
    }

    // Moves what can be moved without waiting.
    void Pump() {
        const double deadline = Clock::RealSeconds() + PUMP_SECONDS_PER_FRAME;
        int ready = 0;
        do {
            Perform();
            curl_multi_wait(Multi(), nullptr, 0, 0, &ready);
        } while (ready > 0 && Clock::RealSeconds() < deadline);
    }

    void Perform() {
        int count = 0;
        curl_multi_perform(Multi(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
            Transfer::Of(message->easy_handle).Finish(message->data.result);
        }
    }

    // Compressed answers are inflated aside. In lock-step they are waited for, so that they end in the next frame.
    void Decode() {
        for (Exchange& exchange : exchanges) {
            Transfer& transfer = exchange.transfer;
            if (transfer.IsDone() && !transfer.Codings().empty() && !exchange.decoding) {
                exchange.decoding.emplace(transfer.Codings(), transfer.TakeEncodedBody(), transfer.MostBodyBytes());
            }
            if (exchange.decoding && (patience || exchange.decoding->IsReady())) {
                transfer.Decoded(exchange.decoding->Take());
                exchange.decoding.reset();
            }
        }
    }

    // The finished ones leave the list first, so that a callback may send or reset.
    void Deliver() {
        std::list<Exchange> finished;
        for (auto next = exchanges.begin(); next != exchanges.end();) {
            if (const auto exchange = next++; exchange->transfer.IsDone() && exchange->transfer.Codings().empty()) {
                finished.splice(finished.end(), exchanges, exchange);
            }
        }
        for (const Exchange& exchange : finished) {
            if (exchange.onDone && exchange.owner.IsAlive()) {
                Guarded([&] { exchange.onDone(exchange.transfer.Response()); });
            }
        }
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{nullptr, curl_multi_cleanup};
    std::list<Exchange> exchanges;
    std::optional<double> patience;  // Present in lock-step.
    bool lastWaitWasSilent = false;
    double lastPoll = 0;
};

Client& TheClient() {
    static Client client;
    return client;
}

}  // namespace

void Http::Send(Owner owner, HttpRequest request, Callback onDone) {
    TheClient().Send(std::move(owner), std::move(request), std::move(onDone));
}

Task<HttpResponse> Http::Fetch(HttpRequest request) {
    const Object waiting;
    std::optional<HttpResponse> answer;
    Send(&waiting, std::move(request), [&answer](const HttpResponse& response) { answer = response; });
    co_await Until([&answer] { return answer.has_value(); });
    co_return std::move(answer).value_or(HttpResponse());
}

Task<HttpResponse> Http::ReadFile(std::string path) {
    co_await NextFrame();
    HttpResponse response{.url = "file://" + path};
    if (auto bytes = Files::Read(path)) {
        response.status = 200;
        response.body = std::move(*bytes);
    } else {
        response.error = "Cannot read " + path;
    }
    co_return response;
}

HttpResponse Http::SendBlocking(HttpRequest request) {
    Transfer transfer(std::move(request));
    transfer.RunBlocking();
    return transfer.Response();
}

int Http::PendingCount() {
    return TheClient().PendingCount();
}

void Http::SetLockStep(bool enabled, float patienceSeconds) {
    TheClient().SetLockStep(enabled ? std::optional<double>(patienceSeconds) : std::nullopt);
}

void Http::Poll() {
    TheClient().Poll();
}

void Http::Reset() {
    TheClient().Reset();
}

}  // namespace engine
