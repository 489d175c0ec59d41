#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "server/Http.h"

namespace server {

// Counts requests as they arrive and, given a file, appends one JSON line for each. Safe to use from any thread.
class RequestLog {
public:
    // Throws when the file cannot be opened.
    explicit RequestLog(const std::filesystem::path& file);

    void Add(const Request& request, std::int64_t now);
    int Count(const std::string& path) const;

private:
    mutable std::mutex mutex;
    std::map<std::string, int> counts;
    std::ofstream lines;
};

}  // namespace server
