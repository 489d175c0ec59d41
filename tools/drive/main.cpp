#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/CommandLine.h"
#include "drive/Run.h"

int main(int count, char** arguments) try {
    const app::CommandLine line = app::CommandLine::ForDriver(count, arguments);
    if (line.exitCode) return *line.exitCode;
    return drive::Run(drive::ReadScript(line.script), line.options);
} catch (const std::exception& error) {
    fmt::print(stderr, "pimbo-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
