#include "engine/Shortage.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

// Beyond those already open. A game holds a dozen at its busiest: content, the save, downloads and the local server's
// connections, both ends of each.
constexpr rlim_t OPEN_FILES_NEEDED = 64;
// What most systems give a program, and what select() can still watch.
constexpr rlim_t USUAL_OPEN_FILES = 1024;

rlim_t OpenFilesNow() {
    std::error_code error;
    rlim_t count = 0;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
         entry.increment(error)) {
        ++count;
    }
    return count;
}

}  // namespace

void ClaimOpenFiles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    const rlim_t wanted = OpenFilesNow() + OPEN_FILES_NEEDED;
    if (limit.rlim_cur >= wanted) return;
    if (limit.rlim_max >= wanted) {
        limit.rlim_cur = std::min(limit.rlim_max, std::max(wanted, USUAL_OPEN_FILES));
        setrlimit(RLIMIT_NOFILE, &limit);
        return;
    }
    throw std::runtime_error(
        fmt::format("The system lets the game have only {} files open at once, and it needs {}: raise its limit of "
                    "open files (ulimit -n)",
                    limit.rlim_max, wanted));
}

std::optional<std::string> ShortageIn(const std::exception& error) {
    constexpr const char* MEMORY =
        "The game has run out of memory: close other programs, or raise its limit (ulimit -v)";
    if (dynamic_cast<const std::bad_alloc*>(&error)) return MEMORY;
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    if (!failure || (failure->code().category() != std::generic_category() &&
                     failure->code().category() != std::system_category())) {
        return std::nullopt;
    }
    switch (failure->code().value()) {
        case ENOMEM:
            return MEMORY;
        // As std::thread reports a thread that the system would not start.
        case EAGAIN:
            return "The system will start no more threads for the game, for want of memory or of processes: close "
                   "other programs, or raise its limits (ulimit -v, ulimit -u)";
        case EMFILE:
        case ENFILE:
            return "The game has run out of open files: close other programs, or raise its limit (ulimit -n)";
        default:
            return std::nullopt;
    }
}

std::string SentenceFor(const std::exception& error) {
    return ShortageIn(error).value_or(error.what());
}

}  // namespace engine
