#include "engine/net/Http.h"

#include "engine/async/Time.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/net/Transfer.h"
#include "engine/scene/Guard.h"

#include <algorithm>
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

struct Exchange {
    Exchange(Owner owner, HttpRequest request, Http::Callback onDone)
        : owner(std::move(owner)), transfer(std::move(request)), onDone(std::move(onDone)) {}

    Owner owner;
    Transfer transfer;
    Http::Callback onDone;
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
        while (!transfer.IsDone() && Clock::RealSeconds() < deadline) {
            curl_multi_poll(Multi(), nullptr, 0, LOCK_STEP_WAIT_MILLISECONDS, nullptr);
            Perform();
            if (std::exchange(moved, transfer.BytesMoved()) != transfer.BytesMoved()) {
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

    // The finished ones leave the list first, so that a callback may send or reset.
    void Deliver() {
        std::list<Exchange> finished;
        for (auto next = exchanges.begin(); next != exchanges.end();) {
            if (const auto exchange = next++; exchange->transfer.IsDone()) {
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
