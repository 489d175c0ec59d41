#pragma once

#include <fmt/core.h>

#include <concepts>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/Log.h"

namespace engine {
class Component;
}

namespace core {

// Silences one class, or says that it may log. Define one in the class's .cpp file:
//     const LogsEnabledAttribute QUIET("DollPlace", false);
class LogsEnabledAttribute {
public:
    LogsEnabledAttribute(std::string className, bool enabled);
    ~LogsEnabledAttribute();

    const std::string className;
    const bool Enabled;
};

// The developer's log. It prints only in a verbose run or once it is switched on, and only for classes that are not
// silenced. A message counts for the class whose file it is written in. Main thread only.
//
//     DebugLog::Log("ChangeLanguage " + id);
//     DebugLog::LogFormat("Loaded {0} of {1}", done, total);
class DebugLog {
public:
    static constexpr std::string_view DEBUG_LOGS_ENABLED_SYMBOL = "DEBUG_LOGS_ENABLED";

    // A text, and where it was written.
    struct Message {
        template <std::convertible_to<std::string_view> Text>
        Message(const Text& text, std::source_location caller = std::source_location::current())
            : text(text), caller(caller) {}

        std::string_view text;
        std::source_location caller;
    };

    template <class... Values>
    struct Pattern {
        consteval Pattern(const char* text, std::source_location caller = std::source_location::current())
            : text(text), caller(caller) {}

        fmt::format_string<const Values&...> text;
        std::source_location caller;
    };
    template <class... Values>
    using Format = Pattern<std::type_identity_t<Values>...>;

    // The component that a message is about. Its path is added to the line.
    using Context = const engine::Component*;

    static bool Enable();
    static void SetEnable(bool value);

    static void Log(Message message, Context context = nullptr);
    static void LogWarning(Message message, Context context = nullptr);
    static void LogError(Message message, Context context = nullptr);
    static void LogException(const std::exception& exception, Context context = nullptr,
                             std::source_location caller = std::source_location::current());

    template <class... Values>
    static void LogFormat(Format<Values...> format, const Values&... values) {
        LogFormat(nullptr, format, values...);
    }
    template <class... Values>
    static void LogFormat(Context context, Format<Values...> format, const Values&... values) {
        Write(engine::LogLevel::Info, format.caller, context, format.text, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void LogWarningFormat(Format<Values...> format, const Values&... values) {
        LogWarningFormat(nullptr, format, values...);
    }
    template <class... Values>
    static void LogWarningFormat(Context context, Format<Values...> format, const Values&... values) {
        Write(engine::LogLevel::Warning, format.caller, context, format.text, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void LogErrorFormat(Format<Values...> format, const Values&... values) {
        LogErrorFormat(nullptr, format, values...);
    }
    template <class... Values>
    static void LogErrorFormat(Context context, Format<Values...> format, const Values&... values) {
        Write(engine::LogLevel::Error, format.caller, context, format.text, fmt::make_format_args(values...));
    }

    // Assertions are never printed.
    static void LogAssertion(Message message, Context /*context*/ = nullptr) { IsAllowed(message.caller); }
    template <class... Values>
    static void LogAssertionFormat(Format<Values...> format, const Values&... /*values*/) {
        IsAllowed(format.caller);
    }
    template <class... Values>
    static void LogAssertionFormat(Context /*context*/, Format<Values...> format, const Values&... /*values*/) {
        IsAllowed(format.caller);
    }

private:
    static bool IsAllowed(std::source_location caller);
    static void Write(engine::LogLevel level, std::source_location caller, Context context, fmt::string_view format,
                      fmt::format_args values);
};

}  // namespace core
