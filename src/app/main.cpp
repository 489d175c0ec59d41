#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int count, char** arguments) try {
    const app::CommandLine line = app::CommandLine::ForGame(count, arguments);
    if (line.exitCode) return *line.exitCode;
    app::Application application(line.options);
    application.Launch();
    application.GetEngine().Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pimbo-dolls: {}\n", error.what());
    return EXIT_FAILURE;
}
