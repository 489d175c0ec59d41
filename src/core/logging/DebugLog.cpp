/*
 * Filters log lines by a global switch and by the class they come from, then passes them to the
 * engine's log. The test is IsAllowed, which takes the caller's file name as the class name and
 * looks it up in a table that the LogsEnabledAttribute objects fill.
 */
#include "core/logging/DebugLog.h"

#include "engine/data/Files.h"
#include "engine/scene/Component.h"

namespace core {
namespace {

// Empty until the first Enable or SetEnable; after that the engine is not asked again.
std::optional<bool> isLoggingEnabledCache;

// Attributes are statics of other files, so the table is made on first use.
std::map<std::string, bool>& CachedLoggingDefinitions() {
    // It is complete before the constructor of a static attribute ends, so it is destroyed after
    // that attribute, whose destructor still erases from it.
    static std::map<std::string, bool> cachedLoggingDefinitions;
    return cachedLoggingDefinitions;
}

}  // namespace

LogsEnabledAttribute::LogsEnabledAttribute(std::string className, bool enabled)
    : className(std::move(className)), Enabled(enabled) {
    CachedLoggingDefinitions()[this->className] = Enabled;
}

LogsEnabledAttribute::~LogsEnabledAttribute() {
    CachedLoggingDefinitions().erase(className);
}

bool DebugLog::Enable() {
    if (!isLoggingEnabledCache) {
        isLoggingEnabledCache = engine::IsLogVerbose();
    }
    return *isLoggingEnabledCache;
}

void DebugLog::SetEnable(bool value) {
    isLoggingEnabledCache = value;
}

// The text goes in as a value for "{}", so braces inside it are not read as format fields.
void DebugLog::Log(Message message, Context context) {
    Write(engine::LogLevel::Info, message.caller, context, "{}", fmt::make_format_args(message.text));
}

void DebugLog::LogWarning(Message message, Context context) {
    Write(engine::LogLevel::Warning, message.caller, context, "{}", fmt::make_format_args(message.text));
}

void DebugLog::LogError(Message message, Context context) {
    Write(engine::LogLevel::Error, message.caller, context, "{}", fmt::make_format_args(message.text));
}

void DebugLog::LogException(const std::exception& exception, Context context, std::source_location caller) {
    if (IsAllowed(caller)) {
        engine::LogException(exception, context ? context->GetNode().Path() : "");
    }
}

bool DebugLog::IsAllowed(std::source_location caller) {
    // An entry that is already there keeps its value, and a file without one is added as allowed,
    // so DollPlace.cpp passes unless the table holds "DollPlace" as false.
    return Enable() &&
           CachedLoggingDefinitions().try_emplace(engine::Files::StemOf(caller.file_name()), true).first->second;
}

void DebugLog::Write(engine::LogLevel level, std::source_location caller, Context context, fmt::string_view format,
                     fmt::format_args values) {
    if (!IsAllowed(caller)) {
        return;
    }
    std::string line = fmt::vformat(format, values);
    if (context) {
        line += " (" + context->GetNode().Path() + ")";
    }
    engine::LogSink::Write(level, line);
}

}  // namespace core
