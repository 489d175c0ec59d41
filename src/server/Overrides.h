#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "server/Http.h"

namespace server {

// Makes addresses of a running server misbehave, to see how the game copes. Safe to use from any thread.
//
// A pattern is a path, or the start of paths followed by "*". An exact path wins, then the longest start.
// A new override of a pattern replaces the old one.
class Overrides {
public:
    // Called on a thread of the server, perhaps on several at once. Giving nothing lets the request through.
    using Handler = std::function<std::optional<Response>(const Request&)>;

    void Answer(const std::string& pattern, std::string body);
    void Answer(const std::string& pattern, Response response);
    void Answer(const std::string& pattern, Handler handler);
    void Fail(const std::string& pattern, int status = 500);
    // Breaks the exchange, which a client sees as a network error.
    void Drop(const std::string& pattern);
    // Holds requests until the pattern is restored or replaced; they then go on as if they had just come.
    void Stall(const std::string& pattern);
    // Sends the answer that the request would have had, a byte a second.
    void Trickle(const std::string& pattern);

    void Restore(const std::string& pattern);
    void RestoreAll();

private:
    friend class LocalServer;

    struct Dropped {};
    struct Stalled {};
    struct Trickled {};
    using Rule = std::variant<std::monostate, Handler, Dropped, Stalled, Trickled>;

    // Waits out a stall, so the result is never Stalled.
    Rule Await(const std::string& path);
    Rule Find(const std::string& path) const;
    void Set(const std::string& pattern, Rule rule);

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Rule> rules;
};

}  // namespace server
