#pragma once

#include "engine/async/Routine.h"
#include "engine/net/HttpMessage.h"
#include "engine/scene/Object.h"

#include <functional>

namespace engine {

// The HTTP client. Exchanges run beside the frames and end on the main thread, in Poll, never inside Send.
//
// Nothing here throws: every failure, a malformed address included, is a response with an error. Only http and https
// are fetched, also after a redirect, and certificates are validated. An exchange stalls, and fails, when it stays
// silent for STALL_SECONDS or, once it moves, moves less than FLOOR_BYTES_PER_SECOND on average for STALL_SECONDS; or
// when its answer outgrows what its kind may be. Servers beyond this machine are asked for compressed answers, which
// are inflated on a worker, never beyond that size, so that no frame waits on it.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr int STALL_SECONDS = 20;
    static constexpr int FLOOR_BYTES_PER_SECOND = 1024;

    // How large an answer of each kind may be once decoded.
    static constexpr std::size_t MostBytes(HttpAnswer answer) {
        switch (answer) {
            case HttpAnswer::Document:
                return std::size_t{4} << 20U;
            case HttpAnswer::Picture:
                return std::size_t{16} << 20U;
            case HttpAnswer::ContestPicture:  // A PNG of 512 by 512 pixels, which the contest server keeps up to this.
                return std::size_t{2} << 20U;
            case HttpAnswer::Sound:
                return std::size_t{16} << 20U;
            case HttpAnswer::Bundle:
                return std::size_t{64} << 20U;
        }
        return 0;
    }

    // The callback, if any, runs once. If the owner ends first, the exchange is dropped without it.
    static void Send(Owner owner, HttpRequest request, Callback onDone = {});

    // `co_await Http::Fetch({.url = address})`. The exchange is dropped if the waiting routine ends.
    static Task<HttpResponse> Fetch(HttpRequest request);

    // A file of the game's own, such as a cached download, in the shape of a response whose address is "file://" and
    // the path. It takes a frame. A missing file is a network error.
    static Task<HttpResponse> ReadFile(std::string path);

    // Holds up the calling thread, and so the game, until the exchange ends, inflating included.
    static HttpResponse SendBlocking(HttpRequest request);

    static int PendingCount();

    // Makes exchanges repeatable when frames run faster than real time. Poll then carries out each new loopback
    // exchange in turn and waits for it, so it ends in the next frame and in the order of sending. One that moves less
    // than the floor for `patienceSeconds` of real time, silent or trickling, is left to run on. Time-outs and stalls
    // count frames.
    static void SetLockStep(bool enabled, float patienceSeconds = 2);

    // The engine calls this once a frame.
    static void Poll();

    // Drops every exchange and connection without callbacks, and leaves lock-step. The client stays usable.
    static void Reset();
};

}  // namespace engine
