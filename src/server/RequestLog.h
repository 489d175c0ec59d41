#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/Http.h"

namespace server {

// Counts requests as they arrive and, given a file, appends one JSON line for each. Safe to use from any thread.
//
// So that a client asking for ever new addresses cannot swell the server, it counts no more than MOST_COUNTED_PATHS
// paths, and none longer than LONGEST_COUNTED_PATH bytes. The paths that it counts stay counted.
class RequestLog {
public:
    static constexpr std::size_t MOST_COUNTED_PATHS = 4096;
    static constexpr std::size_t LONGEST_COUNTED_PATH = 512;

    // Throws when the file cannot be opened.
    explicit RequestLog(const std::filesystem::path& file);

    void Add(const Request& request, std::int64_t now);
    // Nothing when the path may have come uncounted.
    std::optional<int> Count(const std::string& path) const;

private:
    mutable std::mutex mutex;
    std::map<std::string, int> counts;
    bool missedSome = false;
    std::ofstream lines;
};

}  // namespace server
