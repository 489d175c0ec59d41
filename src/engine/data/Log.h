#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The engine's log, on standard error. Warnings and errors always print; plain messages only when it is verbose.
// Every function may be called from any thread. A lone text is logged as it stands, braces included; with further
// arguments it is an fmt format.
namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Logs as an error. `context` says what was being done.
void LogException(const std::exception& exception, std::string_view context = {});
void LogException(const std::exception_ptr& exception, std::string_view context = {});

template <class First, class... Rest>
void Log(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Log(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogWarning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogError(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

// A flag as the log spells it.
inline std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

void SetLogVerbose(bool verbose);
bool IsLogVerbose();

// Hears every message while it lives, verbose or not, on the thread that logs it and one message at a time.
// The listener must not log, nor make or destroy a sink.
class LogSink {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;
    enum class Console { Keep, Silence };

    explicit LogSink(Listener listener, Console console = Console::Keep);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    // Sends a message to the sinks and the console.
    static void Write(LogLevel level, std::string_view message);

private:
    Listener listener;
    Console console;
};

}  // namespace engine
