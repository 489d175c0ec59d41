/*
 * Counts each request by its path and writes it as a line of JSON if there is a log file. One
 * mutex guards both, so lines from several threads do not mix. Once a path has gone uncounted,
 * Count can no longer tell zero from unknown for paths that it lacks.
 */
#include "server/RequestLog.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/Dates.h"

namespace server {
namespace {

constexpr std::size_t LONGEST_LOGGED_TEXT = 8192;

// Pictures and other bulk are logged by their size.
std::string Shown(const std::string& content) {
    const bool isText = content.size() <= LONGEST_LOGGED_TEXT && content.find('\0') == std::string::npos;
    return isText ? content : fmt::format("<{} bytes>", content.size());
}

std::string LineOf(const Request& request, std::int64_t now) {
    // The ordered type keeps the time, method and path in front, where the plain one would sort
    // the keys.
    nlohmann::ordered_json line{{"time", FormatUtc(now)}, {"method", request.method}, {"path", request.path}};
    for (const auto& [name, value] : request.query) line["query"][name] = Shown(value);
    for (const auto& [name, field] : request.fields) line["fields"][name] = Shown(field.content);
    if (!request.body.empty()) line["body"] = Shown(request.body);
    // Clients may send bytes that are not UTF-8; they are replaced, as dump() would otherwise
    // throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

RequestLog::RequestLog(const std::filesystem::path& file) {
    // The stream then stays closed, which Add takes as the sign to write nothing.
    if (file.empty()) return;
    lines.open(file, std::ios::app);
    if (!lines) throw std::runtime_error("Cannot write " + file.string());
}

void RequestLog::Add(const Request& request, std::int64_t now) {
    const std::lock_guard lock(mutex);
    const auto count = counts.find(request.path);
    if (count != counts.end()) {
        // A known path is counted even when the table is full.
        ++count->second;
    } else if (counts.size() < MOST_COUNTED_PATHS && request.path.size() <= LONGEST_COUNTED_PATH) {
        counts.emplace(request.path, 1);
    } else {
        missedSome = true;
    }
    if (lines.is_open()) lines << LineOf(request, now) << '\n' << std::flush;
}

std::optional<int> RequestLog::Count(const std::string& path) const {
    const std::lock_guard lock(mutex);
    const auto count = counts.find(path);
    if (count != counts.end()) return count->second;
    return missedSome ? std::nullopt : std::optional(0);
}

}  // namespace server
