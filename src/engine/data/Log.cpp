/*
 * Funnels every message into LogSink::Write, which under one mutex hands it to each living sink in
 * turn and then decides on the console. Sinks enter and leave the list by address under the same
 * mutex. Exceptions are turned into error text first.
 */
#include "engine/data/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    LogState() { console.set_pattern("%T.%e %^%l%$: %v"); }

    std::mutex mutex;
    std::vector<LogSink*> sinks;
    spdlog::logger console{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

// Never destroyed: destructors of other statics may still log.
LogState& State() {
    [[clang::no_destroy]] static LogState state;
    return state;
}

// Atomic, because it is set without the mutex while another thread may be reading it.
std::atomic<bool> isVerbose = false;

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            break;
    }
    return spdlog::level::err;
}

void LogFailure(std::string_view reason, std::string_view context) {
    // Both texts go in as arguments, so braces in them are not taken for a format.
    LogError("{}{}{}", context, context.empty() ? "" : ": ", reason);
}

}  // namespace

void Log(std::string_view message) {
    LogSink::Write(LogLevel::Info, message);
}

void LogWarning(std::string_view message) {
    LogSink::Write(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    LogSink::Write(LogLevel::Error, message);
}

void LogException(const std::exception& exception, std::string_view context) {
    LogFailure(exception.what(), context);
}

void LogException(const std::exception_ptr& exception, std::string_view context) {
    if (!exception) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        LogException(known, context);
    } catch (...) {
        LogFailure("unknown exception", context);
    }
}

void SetLogVerbose(bool verbose) {
    isVerbose = verbose;
}

bool IsLogVerbose() {
    return isVerbose;
}

LogSink::LogSink(Listener listener, Console console) : listener(std::move(listener)), console(console) {
    const std::scoped_lock lock(State().mutex);
    // Comes last, as another thread may call the listener from the moment the lock is released.
    State().sinks.push_back(this);
}

LogSink::~LogSink() {
    // Waits for a message under way, so the listener is not destroyed while it runs.
    const std::scoped_lock lock(State().mutex);
    std::erase(State().sinks, this);
}

void LogSink::Write(LogLevel level, std::string_view message) {
    // Held while the listeners run. The mutex is not recursive, so a listener that logs would
    // block on its own thread.
    const std::scoped_lock lock(State().mutex);
    bool prints = level != LogLevel::Info || isVerbose;
    for (const LogSink* sink : State().sinks) {
        sink->listener(level, message);
        // One silencing sink is enough, even for errors, but the remaining listeners still hear
        // the message.
        prints = prints && sink->console == Console::Keep;
    }
    if (prints) {
        State().console.log(ConsoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
    }
}

}  // namespace engine
