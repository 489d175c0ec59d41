/*
 * Keeps one rule for each pattern and finds the one that applies to a path. The public setters all
 * end in Set, which wakes the stalled requests so that they look up their rule again. Rules are
 * handed out as copies, so a handler runs after the mutex is released.
 */
#include "server/Overrides.h"

namespace server {

void Overrides::Answer(const std::string& pattern, std::string body) {
    Answer(pattern, Response{.body = std::move(body)});
}

void Overrides::Answer(const std::string& pattern, Response response) {
    Answer(pattern, [response = std::move(response)](const Request&) { return response; });
}

void Overrides::Answer(const std::string& pattern, Handler handler) {
    Set(pattern, std::move(handler));
}

void Overrides::Fail(const std::string& pattern, int status) {
    Answer(pattern, Response{.status = status});
}

void Overrides::Drop(const std::string& pattern) {
    Set(pattern, Dropped{});
}

void Overrides::Stall(const std::string& pattern) {
    Set(pattern, Stalled{});
}

void Overrides::Trickle(const std::string& pattern) {
    Set(pattern, Trickled{});
}

void Overrides::Restore(const std::string& pattern) {
    const std::lock_guard lock(mutex);
    rules.erase(pattern);
    // Wakes all, since each waiter has a path of its own and only some may be freed.
    changed.notify_all();
}

void Overrides::RestoreAll() {
    const std::lock_guard lock(mutex);
    rules.clear();
    changed.notify_all();
}

void Overrides::Set(const std::string& pattern, Rule rule) {
    const std::lock_guard lock(mutex);
    rules[pattern] = std::move(rule);
    changed.notify_all();
}

Overrides::Rule Overrides::Await(const std::string& path) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !std::holds_alternative<Stalled>(Find(path)); });
    // The lock is held again since the test, so this is the very rule that ended the wait.
    return Find(path);
}

Overrides::Rule Overrides::Find(const std::string& path) const {
    if (const auto exact = rules.find(path); exact != rules.end()) return exact->second;
    for (auto length = std::ssize(path); length >= 0; --length) {
        if (const auto start = rules.find(path.substr(0, length) + '*'); start != rules.end()) return start->second;
    }
    // The empty alternative means that no rule applies.
    return {};
}

}  // namespace server
