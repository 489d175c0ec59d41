#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/Shortage.h"

int main(int count, char** arguments) try {
    // A write past the file-size limit then fails as on a full disk, which every writer handles, instead of ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const app::CommandLine line = app::CommandLine::ForGame(count, arguments);
    if (line.exitCode) return *line.exitCode;
    app::Application application(line.options);
    application.Launch();
    application.GetEngine().Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Started from the desktop, the game has no terminal to be read in, so the sentence is shown as well. Unlike
    // fmt::print, fputs does not throw where standard error lies on a full disk.
    const std::string sentence = engine::SentenceFor(error);
    std::fputs(("pimbo-dolls: " + sentence + "\n").c_str(), stderr);
    engine::Engine::Tell(std::string(app::GAME_TITLE), sentence);
    return EXIT_FAILURE;
}
