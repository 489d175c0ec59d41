#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "server/LocalServer.h"

namespace {

std::filesystem::path DefaultHome() {
    // As the game has it: a relative XDG_DATA_HOME counts as none.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::filesystem::path(data) / "pimbo-dolls";
    const char* user = std::getenv("HOME");
    return std::filesystem::path(user ? user : ".") / ".local/share/pimbo-dolls";
}

void ServeUntilInterrupted(const server::LocalServer::Options& options) {
    // Blocked before the server's threads exist, so that only this one receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::LocalServer server(options);
    fmt::print("Serving at {}\n", server.BaseUrl());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    int port = 0;
    std::string home = DefaultHome();

    CLI::App commandLine("The servers of Pimbo Dolls, on loopback. Pass the printed address to pimbo-dolls --server.",
                         "pimbo-server");
    commandLine.add_option("--port", port, "Port to listen on; a free one by default")
        ->type_name("N")
        ->check(CLI::Range(0, 65535));
    commandLine.add_option("--home", home, "Folder whose server/ keeps the state")
        ->type_name("DIR")
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    const auto state = std::filesystem::path(home) / "server";
    std::filesystem::create_directories(state);
    ServeUntilInterrupted({.state = state, .port = port});
} catch (const std::exception& error) {
    fmt::print(stderr, "pimbo-server: {}\n", error.what());
    return EXIT_FAILURE;
}
