#include "server/RequestLog.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

namespace server {
namespace {

namespace fs = std::filesystem;

const std::optional<int> UNKNOWN;

int LinesOf(const fs::path& file) {
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

// A client that asks for ever new addresses, or for very long ones, must not swell the server for good. What the log
// cannot count it owns up to, and the paths it counts stay exact.
TEST(RequestLogTest, KeepsCountingKnownPathsAndOwnsUpToThoseItLetGo) {
    struct Case {
        const char* flood;
        int distinct;
        std::size_t length;
    };
    const Case cases[]{{"ten thousand addresses", 10000, 20}, {"one long address", 1, 8000}};
    for (const Case& row : cases) {
        const fs::path file = fs::temp_directory_path() / ("pimbo-request-log-" + std::to_string(getpid()));
        {
            RequestLog log(file);
            log.Add({.method = "GET", .path = "/config/updates.json"}, 0);
            EXPECT_EQ(log.Count("/never"), 0) << row.flood;

            for (int i = 0; i < row.distinct; ++i) {
                std::string path = "/" + std::to_string(i);
                path.resize(row.length, 'x');
                log.Add({.method = "GET", .path = path}, 0);
            }
            log.Add({.method = "GET", .path = "/config/updates.json"}, 0);

            EXPECT_EQ(log.Count("/config/updates.json"), 2) << row.flood;
            EXPECT_EQ(log.Count("/never"), UNKNOWN) << row.flood;
            std::string last = "/" + std::to_string(row.distinct - 1);
            last.resize(row.length, 'x');
            EXPECT_EQ(log.Count(last), UNKNOWN) << row.flood;
        }
        EXPECT_EQ(LinesOf(file), row.distinct + 2) << row.flood;
        fs::remove(file);
    }
}

}  // namespace
}  // namespace server
