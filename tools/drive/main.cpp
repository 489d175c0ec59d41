#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/CommandLine.h"
#include "drive/Run.h"
#include "engine/Shortage.h"

int main(int count, char** arguments) try {
    // A write past the file-size limit then fails as on a full disk, which every writer handles, instead of ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const app::CommandLine line = app::CommandLine::ForDriver(count, arguments);
    if (line.exitCode) return *line.exitCode;
    return drive::Run(drive::ReadScript(line.script), line.options);
} catch (const std::exception& error) {
    // Unlike fmt::print, fputs does not throw where standard error lies on a full disk.
    std::fputs(("pimbo-drive: " + engine::SentenceFor(error) + "\n").c_str(), stderr);
    return EXIT_FAILURE;
}
